/*
 * Serves the view menu and the zoom keys, which both lead to a new centre and zoom and a redraw.
 * The selected menu item holds the chosen step: ApplySelectedZoom reads the zoom from it, so a key
 * has to move the selection first. SetView keeps the fields, the kernel and the zoom parameter in
 * agreement, while ZoomToBoard goes round it to show an overview without losing the chosen zoom.
 * PickViewCentre then relies on the fit_zoom_ that ZoomToBoard left behind.
 */
#include "modules/view_control.h"

#include <algorithm>
#include <utility>

#include "modules/menu_items.h"

namespace etchwork {
namespace {

// The items of a view menu. Those of the zoom steps have the zoom as their value.
constexpr int kBackItem = 1;
constexpr int kOverviewItem = 4;
constexpr int kOriginItem = 5;
constexpr int kFindComponentItem = 6;
constexpr int kFirstZoomItem = 11;
constexpr int kDefaultZoomItem = 14;
constexpr int kLastZoomItem = 17;

constexpr int kDefaultZoom = 10;
constexpr int kOverviewMargin = 10;  // Added to the zoom that just fits.
constexpr Point kDefaultBoardSize{1000, 1000};

struct ZoomKey {
  char with_alt;
  int step;  // In items.
  bool centres_origin;
};

constexpr ZoomKey kZoomKeys[] = {
    {'U', 1, true}, {'1', 1, false}, {'D', -1, true}, {'2', -1, false}};

// Half the side of the zoom box, in pixels; a box too large for the view is kept just inside it.
int HalfSide(int view_side, double share) {
  constexpr int kInset = 10;
  const int half = Round(view_side * share / 2);
  // With a view side of 640, a share of 0.5 gives 160, while 1.2 would give 384, more than 320,
  // and is cut to 315.
  return half > view_side / 2 ? Round((view_side - kInset) / 2.0) : half;
}

}  // namespace

void RedrawScreen(Kernel& kernel) {
  kernel.ClearView();
  kernel.Redraw(Pen::kDraw);
  kernel.ShowScene();
  kernel.SetParameter(kParamRedrawPending, 0);
}

// options_ is filled from the argument before zoom_ reads it, so it must stay declared ahead of
// zoom_. The view itself is not set here.
ViewControl::ViewControl(Frame& frame, ViewOptions options)
    : frame_(frame),
      kernel_(frame.kernel),
      options_(std::move(options)),
      zoom_(kernel_.GetParameter(options_.zoom_parameter)) {}

std::optional<int> ViewControl::ItemOfZoom(int zoom) {
  for (int item = kFirstZoomItem; item <= kLastZoomItem; ++item) {
    if (kernel_.GetMenuCell({menu(), item}).value == zoom) return item;
  }
  return std::nullopt;
}

void ViewControl::RestoreZoom() {
  zoom_ = kernel_.GetParameter(options_.zoom_parameter);
  const auto item = ItemOfZoom(zoom_);
  if (!item) {
    // SetView does not draw, so the changed view is marked as still to be redrawn.
    kernel_.SetParameter(kParamRedrawPending, 1);
    SetView({}, kDefaultZoom);
  }
  kernel_.SelectMenuItem({menu(), item.value_or(kDefaultZoomItem)});
}

void ViewControl::SetView(Point centre, int zoom) {
  centre_ = centre;
  zoom_ = zoom;
  kernel_.SetView(centre, zoom);
  kernel_.SetParameter(options_.zoom_parameter, zoom);
}

void ViewControl::Redraw() {
  if (options_.redraw) {
    options_.redraw();
  } else {
    RedrawScreen(kernel_);
  }
}

bool ViewControl::ViewCommand(const Event& event) {
  switch (event.item) {
    case kBackItem:
      LeaveViewMenu();
      return false;
    case kOverviewItem:
      ZoomToBoard();
      kernel_.WaitButtonUp();
      PickViewCentre();
      return true;
    case kOriginItem:
      return ApplySelectedZoom({});
    case kFindComponentItem:
      return options_.layout_module && FindComponentView();
    default:
      return ApplySelectedZoom(event.at);
  }
}

void ViewControl::LeaveViewMenu() {
  // A step that was selected but not applied is dropped; with nothing selected, zoom_ is compared
  // with itself and no restore takes place.
  if (SelectedValue(kernel_, menu(), zoom_) != zoom_) RestoreZoom();
  kernel_.CloseMenu();
  kernel_.StartMenuInput();
}

bool ViewControl::ApplySelectedZoom(Point centre) {
  if (kernel_.SelectedItem(menu()) == 0) return false;
  SetView(centre, SelectedValue(kernel_, menu()));
  Redraw();
  return true;
}

bool ViewControl::KeyZoom(Point cursor) {
  const int last_key = kernel_.GetParameterWord(kParamLastKey);
  const auto* key = std::ranges::find(kZoomKeys, last_key, [](const ZoomKey& candidate) {
    return AltKey(candidate.with_alt).AsWord();
  });
  if (key == std::end(kZoomKeys)) return false;

  frame_.speaker.Tone(kWarningTone);
  // Cleared even when the step is refused below, so that one keystroke is not served twice.
  kernel_.SetParameterWord(kParamLastKey, 0);
  const auto current = ItemOfZoom(zoom_);
  if (!current) return false;
  // From item 14 a step leads to 13 or 15; from item 17 upwards it leads to 18, which is refused.
  const int item = *current + key->step;
  if (item < kFirstZoomItem || item > kLastZoomItem) {
    frame_.speaker.Beep();
    return false;
  }

  kernel_.SelectMenuItem({menu(), item});
  kernel_.RepaintMenu();
  ApplySelectedZoom(key->centres_origin ? Point{} : cursor);
  kernel_.Redraw(Pen::kOverlay);
  return true;
}

Point ViewControl::GetBoardSize() {
  const bool symbol_on_view = kernel_.GetParameter(kParamNonBoardView) != 0;
  Box box = Box::Empty();
  if (!symbol_on_view || options_.overview_includes_board) {
    if (const auto outline = kernel_.GetBoardOutline()) box = outline->box;
  }
  if (symbol_on_view && !options_.layout_module) {
    const SymbolId symbol = options_.symbol_on_view
                                ? options_.symbol_on_view()
                                : SymbolId(kernel_.GetParameterWord(kParamSymbolEditId));
    box = box.Joined(kernel_.GetPadBox(symbol)).Joined(kernel_.GetElementBox(symbol, kAllElements));
  }
  // Without an outline or elements the box has no extent to fit, so 1000 by 1000 stands in.
  return box.Width() > 0 && box.Height() > 0 ? box.Size() : kDefaultBoardSize;
}

void ViewControl::ZoomToBoard() {
  const Point board = GetBoardSize();
  const Point view = frame_.view_size();
  const double tightest =
      std::max(static_cast<double>(board.x) / view.x, static_cast<double>(board.y) / view.y);
  // A board of 6000 by 4000 in a view of 600 by 300 pixels needs 10 and 13.3 units a pixel; the
  // larger wins and gives 13 + 10 = 23.
  fit_zoom_ = Round(tightest) + kOverviewMargin;
  centre_ = {};
  kernel_.SetView(centre_, fit_zoom_);
  Redraw();
}

void ViewControl::PickViewCentre() {
  kernel_.StartMenuInput();
  for (;;) {
    const Event event = kernel_.PollEvent();
    // While no event is ready, the box follows the cursor and shows what the selected zoom would
    // cover.
    if (!event.ready) {
      DrawZoomBox(event.at);
    } else if (event.menu != menu() || event.item < kFirstZoomItem) {
      // Only a click with a zoom step ends the overview, so the way to one must stay open.
      kernel_.OpenMenu(menu());
    } else if (!kBoardArea.Contains(event.at)) {
      frame_.speaker.Beep();
    } else {
      ApplySelectedZoom(event.at);
      return;
    }
  }
}

void ViewControl::DrawZoomBox(Point centre) {
  // Without a selected step there is no zoom to draw for; RestoreZoom marks one again for the next
  // round.
  if (kernel_.SelectedItem(menu()) == 0) return RestoreZoom();
  // Zoom 10 against a fit_zoom_ of 23 covers about 0.43 of the view each way.
  const double share = static_cast<double>(SelectedValue(kernel_, menu())) / fit_zoom_;
  const Point view = frame_.view_size();
  kernel_.DrawMarkerBox(centre, {HalfSide(view.x, share), HalfSide(view.y, share)});
}

bool ViewControl::FindComponentView() {
  Dialogue& dialogue = frame_.dialogue;
  frame_.speaker.Tone(kWarningTone);
  const Answer answer = dialogue.PromptLine("COMP NAME -");
  if (!answer.HasHead()) {
    dialogue.CancelCommand();
    return false;
  }

  const auto component = kernel_.FindComponent(answer.text);
  const auto placement = component ? kernel_.GetComponentPlacement(component->id) : std::nullopt;
  if (!placement) {
    dialogue.AlertMessage(answer.AnswerHead() + " UNDF.");
    return false;
  }
  dialogue.ClearMessage();
  return ApplySelectedZoom(placement->origin);
}

}  // namespace etchwork
