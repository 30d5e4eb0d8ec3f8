// The generic plot file: one layer of a board as text, in sections of comma-separated records. Its
// places are mils from the drawing's lower left corner, and its sizes inches; here all are mils.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/plane.h"
#include "kernel/symbol_element.h"

namespace etchwork::plotting {

// A carriage return alone. The records below come without it.
inline constexpr char kRecordEnd = '\r';

inline constexpr std::string_view kBoardSection = "BOARD";
inline constexpr std::string_view kOutlineSection = "OUTLINES";
inline constexpr std::string_view kPrintSection = "CPRINT";
inline constexpr std::string_view kPadSection = "PADS";
inline constexpr std::string_view kViaSection = "VIAS";
inline constexpr std::string_view kTraceSection = "TRACES";
inline constexpr std::string_view kTextSection = "TEXTS";
inline constexpr std::string_view kLastRecord = "######";

// How an airgap plot is to treat an item.
enum class AirgapRole { kForeign = 0, kReference = 1, kMask = 2 };

constexpr AirgapRole RoleOf(bool on_reference_net) {
  return on_reference_net ? AirgapRole::kReference : AirgapRole::kForeign;
}

// Of a component, or a via.
struct PlottedPad {
  Point at;
  int size = 0;
  int hole = 0;
  bool square = false;
  AirgapRole role = AirgapRole::kForeign;
  bool first = false;  // Of its component.
};

// A trace segment, or a line, rectangle or arc of copper.
struct Conductor {
  SymbolElement shape;
  AirgapRole role = AirgapRole::kForeign;
};

// Writing, record by record.

std::string HeaderRecord(std::string_view board, Point size, std::string_view layer_title);
std::string TrailerRecord(std::string_view board);
std::string SectionStart(std::string_view section);
std::string ViaSectionStart(int size, int hole);
std::string SectionEnd(std::string_view section);

std::string PointRecord(Point at);
std::string ComponentRecord(std::string_view name);  // Its pads follow.
std::string PinRecord(const PlottedPad& pad);
std::string ViaRecord(Point at, AirgapRole role);
std::optional<std::string> ConductorRecord(const Conductor& conductor);  // None of other kinds.

// What a segment ends on.
inline constexpr std::string_view kBendEnd = "B";
std::string PadEnd(std::optional<int> size);
std::string ViaEnd(int size);
std::string SegmentRecord(const Conductor& line, std::string_view from_end,
                          std::string_view to_end);

// Reading, all at once.

struct GenericPlot {
  Point size;
  std::string layer_title;
  std::vector<Point> outline;
  std::vector<PlottedPad> pads;
  std::vector<PlottedPad> vias;
  std::vector<Conductor> conductors;
  std::vector<SymbolElement> strokes;  // The lines, arcs and circles of all vector sections.
};

// The largest drawing: from one end to the other of the coordinates that a board may hold, which
// reach twice as far as the usual area.
inline constexpr int kLargestDrawing = 4 * kBoardLimit;
// The largest pad, hole or line width: that of the database.
inline constexpr int kLargestPlotSize = 255;

// Why a text is no plot: it lacks its last record, as a file does that could not be read through;
// or a record is too short, or the drawing has no area, or a drawing or a size is beyond the
// largest.
enum class PlotFault { kUnfinished, kInvalid };

struct PlotReading {
  std::optional<GenericPlot> plot;
  PlotFault fault = PlotFault::kUnfinished;  // When there is no plot.
};

PlotReading ReadGenericPlot(std::string text);

}  // namespace etchwork::plotting
