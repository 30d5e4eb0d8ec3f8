// Changes to traces that several commands make. None of them talks to the user or tidies a net.
#pragma once

#include <span>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork::editing::traces {

inline constexpr int kBendPoints = static_cast<int>(PointKind::kBend);
inline constexpr int kViaPoints = static_cast<int>(PointKind::kVia);

// Marks besides kPointSelected, for the points at either end of a segment.
inline constexpr int kPointAtStart = 8;
inline constexpr int kPointAtEnd = 16;

// Of all points and traces.
void ClearSelection(Kernel& kernel);

// Gives the trace a bend point there, in the nearest of its segments on that layer.
void AddJunction(Kernel& kernel, TraceId trace, Layer layer, Point at);

// Tells whether the trace had fewer than two points.
bool DeleteIfEmpty(Kernel& kernel, TraceId trace);

// What lies beyond the segment becomes a trace of its own. False when there is no room for that.
[[nodiscard]] bool CutSegment(Kernel& kernel, TraceId trace, int second_point);

std::vector<ViaId> ViasOf(Kernel& kernel, TraceId trace);
void DeleteUnusedVias(Kernel& kernel, std::span<const ViaId> vias);

// Turns the points on the via into bend points and deletes it, unless it joins layers. Changes the
// selection.
bool DissolveVia(Kernel& kernel, const Via& via);

}  // namespace etchwork::editing::traces
