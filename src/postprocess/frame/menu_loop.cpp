/*
 * Polls the kernel for events, deals with those of the view menu on the spot, and hands the others
 * to the plot program. Both WaitForPick versions block until another menu is picked from, while
 * PollServingView returns after a single poll. The remaining functions set up the screen at the
 * start, after a text screen, or for a fresh view.
 */
#include "postprocess/frame/menu_loop.h"

#include "modules/command_wait.h"
#include "modules/cursor_control.h"
#include "modules/menu_items.h"

namespace etchwork::postprocess {
namespace {

constexpr int kBackItem = 1;

// The view menus are 1 in most plot programs and 18 in the drill programs, but all are known by
// their zoom steps.
constexpr int kWidestZoomItem = 17;

// The menu is recognised by its content: item 17 must hold 100. Another menu with that value in
// that place would be taken for a view menu.
bool IsViewMenu(Kernel& kernel, int menu) {
  return kernel.GetMenuCell({menu, kWidestZoomItem}).value == kSheetZoom;
}

constexpr CommandWait kWait = {.start = WaitStart::kOverlayThenClearKey, .tone = kHotFieldClick};

}  // namespace

int StartPlotProgram(Frame& frame) {
  Kernel& kernel = frame.kernel;
  kernel.SetParameter(kParamPlotOptionA, 0);
  kernel.SetParameter(kParamPlotOptionB, 0);
  frame.EnterGraphics();
  kernel.DrawToScreen();
  kernel.SetParameter(kParamNonBoardView, 0);
  return kernel.GetParameter(kParamViewZoom);
}

Event WaitForPick(Frame& frame, ViewControl& view) {
  // Zoom keys are handled inside the poll, so they work while AwaitCommand is still waiting and
  // not just after a pick.
  const CommandPoll poll = [&frame, &view] {
    const Event event = frame.kernel.PollEvent();
    view.KeyZoom(event.at);
    return event;
  };
  for (;;) {
    const Event event = AwaitCommand(frame, kWait, poll);
    if (event.menu != view.menu()) return event;
    view.ViewCommand(event);
  }
}

Event WaitForPick(Frame& frame) {
  for (;;) {
    const Event event = AwaitCommand(frame, kWait, [&frame] { return frame.kernel.PollEvent(); });
    if (!IsViewMenu(frame.kernel, event.menu)) return event;
    // With no ViewControl to serve them, the other items of the view menu are dropped and the wait
    // goes on.
    if (event.item == kBackItem) frame.kernel.CloseMenu();
  }
}

Event PollServingView(Frame& frame, ViewControl& view) {
  Event event = frame.kernel.PollEvent();
  view.KeyZoom(event.at);
  if (event.ready && event.menu == view.menu()) {
    view.ViewCommand(event);
    frame.kernel.Redraw(Pen::kOverlay);
    event.ready = false;
  }
  return event;
}

void ReturnToGraphics(Frame& frame) {
  frame.fields.ClearHotFields();
  frame.EnterGraphics();
  RedrawScreen(frame.kernel);
}

void ResetView(ViewControl& view, int zoom) {
  view.SetView({}, zoom);
  view.RestoreZoom();
  view.Redraw();
}

std::string LayerTitle(Kernel& kernel, Layer layer) {
  return kernel.GetCaption(LayerItem(kLayerListMenu, layer));
}

}  // namespace etchwork::postprocess
