// The commands of the trace editor, by the file that holds them.
#pragma once

#include "editing/traces/trace_editor.h"

namespace etchwork::editing::traces {

// draw_trace.cpp, copy_trace.cpp
void DrawNewTraces(TraceEditor& editor);
// Ends only when the user cancels; a copy that can't be landed is dropped and the next one may be
// placed at once.
void CopyTrace(TraceEditor& editor, Point cursor);

// move_point.cpp, move_segment.cpp
void InsertPoints(TraceEditor& editor, Point cursor);
// Frees the end of the picked segment that is nearer the cursor, then drags it; giving up fastens
// it to the same anchor again.
void DisconnectPin(TraceEditor& editor, Point cursor);
void MovePoint(TraceEditor& editor, const TracePoint& point);
// `cursor` is where the segment was gripped. All offsets are measured from its grid point, so
// another place would make the segment jump.
void MoveSegment(TraceEditor& editor, const SegmentHit& hit, Point cursor);

// place_via.cpp, via_defaults.cpp
void AddVia(TraceEditor& editor, Point cursor);
void MoveVia(TraceEditor& editor, const Via& via);
void EditViaDefaults(TraceEditor& editor);

// delete.cpp
void DeleteAtCursor(TraceEditor& editor, Point cursor);
// `second_point` is the index of the segment's far end, and the near end is looked up from the
// index below it; both points must exist.
void DeleteSegment(TraceEditor& editor, TraceId trace, int second_point);

// shortcut.cpp, round_corner.cpp
void MakeShortcut(TraceEditor& editor, Point cursor);
void RoundPickedCorner(TraceEditor& editor, Point cursor);

// segment_style.cpp
void ChangeSegmentLayer(TraceEditor& editor, Point cursor);
void ChangeSegmentWidth(TraceEditor& editor, Point cursor);
void ChangeTraceLayer(TraceEditor& editor, Point cursor);
void ChangeTraceWidth(TraceEditor& editor, Point cursor);

// net_commands.cpp
void ShowNet(TraceEditor& editor, Point cursor);
void NameNet(TraceEditor& editor, Point cursor);
void SplitNet(TraceEditor& editor, Point cursor);

// divided_nets.cpp
void TestNet(TraceEditor& editor, Point cursor);
void FindDividedNet(TraceEditor& editor);
// Goes on past a divided net, where FindDividedNet stops at the first one and shows it.
void MarkDividedNets(TraceEditor& editor);

// reconnect.cpp
void ReconnectNet(TraceEditor& editor, Point cursor);
void ReconnectAllNets(TraceEditor& editor);

}  // namespace etchwork::editing::traces
