// The route window: a rectangle of the board to which routing can be confined. It is a symbol of
// its own, drawn on layer 15, and hidden while it is not in use.
#include "editing/grid_router/commands.h"
#include "editing/grid_router/grid_router.h"
#include "modules/view_control.h"

namespace etchwork::editing::grid_router {
namespace {

// Lets the user place and size a rectangle with the cursor, and keeps it as a symbol whose
// visibility follows the window setting. DefineRouteWindow starts from the stored box, or asks for
// a first corner, then polls until the box is accepted or canceled. Only acceptance stores the box
// and turns the setting on. Each way out goes through ShowRouteWindow, which shows or hides the
// symbol, or turns the setting off when no box is stored.
constexpr int kSmallestSide = 4 * kPitch;
constexpr int kOutlineStyle = 3;
constexpr MenuItem kMoveItem{kWindowEditMenu, 14};
constexpr MenuItem kSizeItem{kWindowEditMenu, 12};

// A symbol without elements counts as no window, just like a missing symbol.
std::optional<Box> StoredWindow(Kernel& kernel) {
  if (!kernel.GetSymbol(kRouteWindow)) return std::nullopt;
  const auto element = kernel.NextSymbolElement(kRouteWindow, 0);
  if (!element) return std::nullopt;
  return Box::Spanning(element->at, element->at + element->extent);
}

void StoreWindow(Kernel& kernel, const Box& box) {
  // The symbol is made afresh so that it holds this rectangle alone; StoredWindow reads only the
  // first element.
  kernel.DeleteSymbol(kRouteWindow);
  kernel.CreateSymbol("ROUTEWIN", kRouteWindow);
  SymbolElement rectangle;
  rectangle.kind = ElementKind::kRectangle;
  rectangle.at = box.least;
  rectangle.extent = box.greatest - box.least;
  rectangle.layer = kWindowLayer;
  rectangle.width = kOutlineStyle;
  kernel.AddSymbolElement(kRouteWindow, rectangle);
}

// The upper right corner at the cursor: sizing keeps the lower left corner, moving the size.
Box Follow(const Box& box, Point cursor, bool sizing) {
  // The size is kept: a box from (0,0) to (40,30) with the cursor at (100,100) becomes (60,70) to
  // (100,100).
  if (!sizing) return {cursor - (box.greatest - box.least), cursor};
  // A cursor left of or below the kept corner cannot turn the box over, because each side stays at
  // least kSmallestSide long.
  return {box.least,
          {std::max(cursor.x, box.least.x + kSmallestSide),
           std::max(cursor.y, box.least.y + kSmallestSide)}};
}

void Cancel(GridRouter& router) {
  router.dialogue.CancelCommand();
  router.verdict = "CANCELED";
}

}  // namespace

void DefineRouteWindow(GridRouter& router) {
  Kernel& kernel = router.kernel;
  kernel.OpenMenu(kWindowEditMenu);
  // The stored outline is hidden during editing, while the loop draws the changing box itself.
  if (kernel.GetSymbol(kRouteWindow)) kernel.SetSymbolFlags(kRouteWindow, {kHidden, kHidden});
  RedrawScreen(kernel);

  const PollMode snap{.grid = kPitch};
  std::optional<Box> box = StoredWindow(kernel);
  bool sizing = false;
  if (!box) {
    router.dialogue.ShowStatusNote("WINDOW NOT EXISTS");
    router.dialogue.AlertMessage("DEFINE LEFT CORNER OF THE WINDOW");
    for (;;) {
      kernel.StartMenuInput();
      const Event event = router.cursor.Poll(snap);
      if (router.BreakPressed()) {
        Cancel(router);
        kernel.CloseMenu();
        return ShowRouteWindow(router);
      }
      if (event.ready && event.menu == kWindowEditMenu && event.item != 0) {
        // One pitch is only a starting size; the next Follow while sizing brings both sides up to
        // kSmallestSide.
        box = Box{event.at, event.at + Point{kPitch, kPitch}};
        break;
      }
    }
    sizing = true;
  }

  // A click in the view comes as the item in force, so picking the other item changes the mode.
  const auto mode_item = [&] { return sizing ? kSizeItem : kMoveItem; };
  kernel.SelectMenuItem(mode_item());
  bool accepted = false;
  for (;;) {
    kernel.StartMenuInput();
    const Event event = router.cursor.Poll(snap);
    const FunctionKey key = kernel.TakeFunctionKey();
    if (key == kF10) {
      Cancel(router);
      break;
    }
    // Taken before the keys and items can change the mode, as a click is recognised by the item
    // that was in force when it came.
    const bool clicked = event.Is(mode_item());
    const bool was_sizing = sizing;
    if (key == kF5 || key == kF6) {
      sizing = key == kF5;
    } else if (!clicked && (event.Is(kSizeItem) || event.Is(kMoveItem))) {
      sizing = event.Is(kSizeItem);
    }
    if (sizing != was_sizing) kernel.SelectMenuItem(mode_item());
    // The box follows a cursor that merely moves, and the click that accepts it. Picking the other
    // item changes the mode and leaves the box where it was.
    if (!event.ready || clicked) *box = Follow(*box, event.at, sizing);
    kernel.DrawBox(box->least, box->greatest - box->least);
    if (key == kF9 || clicked) {
      accepted = true;
      break;
    }
  }
  kernel.CloseMenu();
  if (accepted) {
    StoreWindow(kernel, *box);
    // The setting must be on before ShowRouteWindow runs, or the new window would be hidden at
    // once.
    router.settings.window = true;
    kernel.SelectMenuItem({kWindowMenu, kOnItem});
    router.prepared.reset();
    router.Conclude("WINDOW ON");
  }
  ShowRouteWindow(router);
}

void ShowRouteWindow(GridRouter& router) {
  Kernel& kernel = router.kernel;
  const bool exists = StoredWindow(kernel).has_value();
  // The setting cannot stay on without a rectangle, so the menu, the setting and the verdict are
  // all brought into line here.
  if (router.settings.window && !exists) {
    router.dialogue.AlertMessage("DEFINE WINDOW !!");
    router.dialogue.ShowStatusNote("DEFINE WINDOW !!");
    kernel.SelectMenuItem({kWindowMenu, kOffItem});
    router.settings.window = false;
    router.verdict = "DEFINE WINDOW !!";
  }
  if (!exists) return;
  if (router.settings.window) {
    kernel.SetSymbolFlags(kRouteWindow, {0, kHidden});
    // The layer is switched on as well, so that the outline can be seen; hiding the window leaves
    // the layer as it is.
    kernel.SetLayerShown(kWindowLayer, true);
  } else {
    kernel.SetSymbolFlags(kRouteWindow, {kHidden, kHidden});
  }
  RedrawScreen(kernel);
  router.prepared.reset();
}

}  // namespace etchwork::editing::grid_router
