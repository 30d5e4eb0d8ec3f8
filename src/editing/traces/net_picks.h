// Choosing the net, or the piece of one, that a net command works on. A miss cancels the command.
#pragma once

#include <optional>

#include "editing/traces/net_piece.h"
#include "editing/traces/trace_editor.h"

namespace etchwork::editing::traces {

// By a via, a pin or a trace.
std::optional<Net> PickNet(TraceEditor& editor, Point cursor);

struct PickedPiece {
  Net net;
  NetPiece piece;
};

// By a segment.
std::optional<PickedPiece> PickPiece(TraceEditor& editor, Point cursor);

// Its traces and a mark on each of its pins, until the user acts.
void LightPiece(Kernel& kernel, const NetPiece& piece);

}  // namespace etchwork::editing::traces
