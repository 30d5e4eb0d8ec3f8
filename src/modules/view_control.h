// The view menu and the zoom keys, which every graphics program serves.
#pragma once

#include <functional>

#include "modules/frame.h"

namespace etchwork {

// Shows the database afresh, without highlights and kept drawings.
void RedrawScreen(Kernel& kernel);

struct ViewOptions {
  int menu = 0;
  ByteParameter zoom_parameter = kParamViewZoom;

  // The layout modules can find a component, and never have a symbol on view.
  bool layout_module = false;

  // For the overview while a symbol is on view: which one (else that of ParamSymbolEditId), and
  // whether the board's outline counts too.
  std::function<SymbolId()> symbol_on_view;
  bool overview_includes_board = false;

  std::function<void()> redraw;  // Else RedrawScreen.
};

class ViewControl {
 public:
  ViewControl(Frame& frame, ViewOptions options);

  int menu() const { return options_.menu; }
  int zoom() const { return zoom_; }
  Point centre() const { return centre_; }

  // What counts as being at the cursor: two pixels each way.
  int Tolerance() const { return 2 * zoom_; }
  PickWindow WindowAt(Point cursor) const { return PickWindow::Around(cursor, Tolerance()); }

  // Takes the zoom from its parameter and marks its item; an unknown one becomes 10.
  void RestoreZoom();
  void SetZoomParameter(ByteParameter parameter) { options_.zoom_parameter = parameter; }

  // Sets the view and its parameter, without a redraw.
  void SetView(Point centre, int zoom);
  void Redraw();

  // Serves an event of the view menu, and tells whether the view was changed and redrawn.
  bool ViewCommand(const Event& event);

  // Serves Alt-U, Alt-D, Alt-1 and Alt-2 if one of them was the last key; tells the same.
  bool KeyZoom(Point cursor);

  // An overview of the whole board. It leaves the chosen zoom step as it is.
  void ZoomToBoard();
  Point GetBoardSize();

 private:
  bool ApplySelectedZoom(Point centre);
  void PickViewCentre();
  void DrawZoomBox(Point centre);
  bool FindComponentView();
  void LeaveViewMenu();
  std::optional<int> ItemOfZoom(int zoom);

  Frame& frame_;
  Kernel& kernel_;
  ViewOptions options_;
  Point centre_;
  int zoom_;
  int fit_zoom_ = 1;
};

}  // namespace etchwork
