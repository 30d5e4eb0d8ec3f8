// The view, grid and display menus of the layout modules, served in the middle of any command.
#pragma once

#include "modules/cursor_delta.h"
#include "modules/grids.h"
#include "modules/view_control.h"

namespace etchwork {

inline constexpr int kViewMenu = 50;
inline constexpr int kGridMenu = 51;
inline constexpr int kLayerListMenu = 100;

// A pick in a layer list: shows the layer of that item, or hides it.
void ToggleMenuItem(Frame& frame, const Event& event);

// The clearance check does with less than the editing modules.
struct CursorOptions {
  bool zoom_keys = true;
  bool grid_menu = true;
  DeltaUnits delta_units = DeltaUnits::kBoth;
};

class CursorControl {
 public:
  explicit CursorControl(Frame& frame, const CursorOptions& options = {});

  // Once at the start, after EnterGraphics: brings the menus into line with the parameters.
  void InitViewMenus();

  // To be called after every poll. Serves the zoom keys, F1 to F3 and the events of its own menus,
  // which it leaves not ready. Tells whether the screen was redrawn.
  bool ViewKeyDispatch(Event& event);

  // A poll followed by ViewKeyDispatch.
  Event Poll(const PollMode& mode = {});

  ViewControl& view() { return view_; }

 private:
  bool ServeMenu(Event event);
  Event ToggleMenuPair(const Event& event);
  void SetDisplayOption(bool on);
  void SetNetDisplay(int menu, bool on);

  Frame& frame_;
  Kernel& kernel_;
  CursorOptions options_;
  ViewControl view_;
  GridControl grids_;
  CursorDelta delta_;
};

}  // namespace etchwork
