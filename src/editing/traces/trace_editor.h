// What all trace commands work with, and the steps with which an edit opens and closes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editing/traces/drawing_settings.h"
#include "editing/traces/trace_menus.h"
#include "modules/layout_module.h"

namespace etchwork::editing::traces {

class TraceEditor {
 public:
  explicit TraceEditor(Frame& program_frame);

  PickWindow WindowAt(Point cursor) { return module.cursor().view().WindowAt(cursor); }
  Point OnGrid(Point cursor);

  // On any layer. A miss cancels the command.
  std::optional<SegmentHit> PickSegmentOrCancel(Point cursor);

  // Says which net is being edited. From here on, selected points are hidden from the picks.
  void BeginEdit(NetId net);

  // Each of these closes an edit. The first two follow a change, and clean the net up.
  void CompleteEdit(NetId net, std::string_view message = "COMPLETED");
  void EndEdit(NetId net);
  void CancelEdit();
  void RefuseEdit(std::string_view reason);
  void CloseEdit();

  Frame& frame;
  Kernel& kernel;
  Dialogue& dialogue;
  LayoutModule module;
  DrawingSettings settings;

  // The net that was in the way of the last click. It is lit until the next one.
  NetId obstacle;
};

inline constexpr std::string_view kMemoryLimit = "Memory Limit !";

// "In - GND NAMED"; empty where there is no such net.
std::string DescribeNet(Kernel& kernel, NetId net);

// Its traces and connections, until the user acts.
void LightNet(Kernel& kernel, NetId net);

}  // namespace etchwork::editing::traces
