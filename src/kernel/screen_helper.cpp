/*
 * Gives utility programs a shared set of screen services: menu files, graphics mode, a prompt with
 * a typed answer, menu events and a view menu. Waiting for an event alternates between function
 * keys and the pointer, and the last poll is kept so that the next wait starts from its position.
 * The view menu turns a chosen item into a centre and a zoom, which must agree in `view_`, the
 * kernel's parameter and the marked menu item. Graphics mode must be entered before views are
 * used, because the overview's zoom is worked out from the screen size obtained there.
 */
#include "kernel/screen_helper.h"

#include <algorithm>

#include "platform/text.h"

namespace etchwork {
namespace {

constexpr int kLongestPrompt = 50;
constexpr std::size_t kLongestLine = 70;

constexpr int kBackItem = 1;
constexpr int kOverviewItem = 4;
constexpr int kOriginItem = 5;
constexpr int kLeastCentringItem = 8;
constexpr int kFirstZoomItem = 11;
constexpr int kStandardZoomItem = 15;
constexpr int kLastZoomItem = 17;

constexpr Point kExtentWithoutOutline{1000, 1000};
constexpr int kOverviewSpareZoom = 10;
constexpr Point kWindowMargin{10, 10};  // Pixels that the largest window leaves free.

// Two control keys stand for signs that values need and the keyboard lacks.
char TypedCharacter(Key key) {
  constexpr char kControlO = 15;
  constexpr char kControlU = 21;
  constexpr char kOhmSign = '\xEA';
  constexpr char kMicroSign = '\xE6';

  if (key.character == kControlO) return kOhmSign;
  if (key.character == kControlU) return kMicroSign;
  return key.character;
}

// Half of what a view at `zoom` shows, in pixels of the overview.
Point WindowHalfSize(Point screen, int zoom, int overview_zoom) {
  // A view larger than the overview gets a fixed box just inside the screen. Otherwise the box
  // shrinks in proportion: 640 pixels at zoom 10 over an overview of 40 give 640 * 10 / 80 = 80,
  // half the width.
  if (zoom > overview_zoom) {
    const Point size = screen - kWindowMargin;
    return {size.x / 2, size.y / 2};
  }
  return {screen.x * zoom / (2 * overview_zoom), screen.y * zoom / (2 * overview_zoom)};
}

}  // namespace

ScreenHelper::ScreenHelper(Machine& machine, Caller caller)
    : stub_(machine.resident_kernel), keyboard_(machine.keyboard), text_screen_(machine.screen) {
  if (caller == Caller::kPlacer) kernel_.InitCaller();
}

bool ScreenHelper::LoadMenuFiles(std::string_view name) {
  const std::string set(name);
  // The old set goes first, and loading stops at the first part that fails, so after false no
  // complete set is loaded.
  kernel_.DropMenuSet();
  return kernel_.LoadMenuPart(MenuPart::kMenus, set + ".MEN") &&
         kernel_.LoadMenuPart(MenuPart::kCaptions, set + ".TXT") &&
         kernel_.LoadMenuPart(MenuPart::kHelpTexts, set + ".CMT");
}

void ScreenHelper::EnterGraphics() { screen_size_ = kernel_.SetGraphicsMode(true); }

void ScreenHelper::LeaveGraphics() {
  kernel_.SetGraphicsMode(false);
  text_screen_.SetColour({kLightGreen, kBlack});
  text_screen_.ClearScreen();
}

std::string ScreenHelper::PromptLine(std::string_view prompt) {
  std::string line = FirstCharacters(prompt, kLongestPrompt);
  // Erasing stops here, so the prompt itself stays. With a prompt of 50 characters, the limit of
  // 70 leaves 20 for the answer.
  const std::size_t answer_start = line.size();
  while (true) {
    ShowMessage(line + kCursorMark);
    const Key key = keyboard_.ReadKeyBlocking();
    if (key.character == kEnter) break;

    // Tested before the general case, which would otherwise add the backspace to the line as a
    // character.
    if (key.character == kBackspace || key == kLeftArrow) {
      if (line.size() > answer_start) line.pop_back();
    } else if (!key.IsExtended() && line.size() < kLongestLine) {
      line += TypedCharacter(key);
    }
  }
  ClearMessage();
  return line.substr(answer_start);
}

FunctionKey ScreenHelper::PollFunctionKey() {
  const int last_key = kernel_.GetParameterWord(kParamLastKey);
  // The low byte is the character and the next one the key's code: 0x3B00 gives character 0 and
  // code 0x3B. The mask drops the sign bits of a negative word.
  const FunctionKey key = FunctionKeyOf({static_cast<char>(last_key), (last_key >> 8) & 0xFF});
  // Cleared so that the next poll doesn't report the same key again. Any other key is left in the
  // parameter.
  if (key != kNoFunctionKey) kernel_.SetParameterWord(kParamLastKey, 0);
  kernel_.set_function_key(key);
  return key;
}

// No poll follows a function key: a click that it took would be lost.
MenuEvent ScreenHelper::WaitMenuEvent(const PollMode& mode, const IdleRoutine& idle) {
  kernel_.StartMenuInput();
  kernel_.Redraw(Pen::kOverlay);
  // Resets `ready` so that the loop polls at least once, but keeps the menu and position, which
  // the idle routine sees before the first new poll.
  last_poll_ = {{.menu = last_poll_.menu, .at = last_poll_.at}};
  while (!last_poll_.ready) {
    last_poll_.key = PollFunctionKey();
    // Leaves with `ready` still false, so callers must look at `key` as well.
    if (last_poll_.key != kNoFunctionKey) break;

    if (idle) idle(last_poll_);
    last_poll_ = {kernel_.PollEvent(mode)};
  }
  return last_poll_;
}

void ScreenHelper::ViewMenu(const Event& event) {
  if (event.item == kBackItem) {
    // The marked step can differ from the zoom in force if the user picked one and then went back;
    // the mark is then set to match the view.
    if (SelectedZoom() != view_.zoom) MarkZoomStep();
    kernel_.CloseMenu();
    kernel_.StartMenuInput();
    return;
  }

  if (event.item == kOriginItem) {
    view_.centre = {};
  } else {
    view_.centre = event.item == kOverviewItem ? ZoomWindow() : event.at;
  }
  // Read after the centre is settled, so that the view takes the step marked when ZoomWindow
  // returns.
  view_.zoom = SelectedZoom();
  kernel_.SetParameter(kParamViewZoom, view_.zoom);
  RedrawView();
}

void ScreenHelper::MarkZoomStep() {
  // The kernel's parameter decides here, not the copy in `view_`.
  view_.zoom = kernel_.GetParameter(kParamViewZoom);
  for (int item = kFirstZoomItem; item <= kLastZoomItem; ++item) {
    if (kernel_.GetMenuCell({kHelperViewMenu, item}).value == view_.zoom) {
      return kernel_.SelectMenuItem({kHelperViewMenu, item});
    }
  }

  // No step has the current zoom, so the standard one is marked, and the parameter and the view
  // are brought into line with it.
  kernel_.SelectMenuItem({kHelperViewMenu, kStandardZoomItem});
  view_.zoom = SelectedZoom();
  kernel_.SetParameter(kParamViewZoom, view_.zoom);
  kernel_.SetView(view_.centre, view_.zoom);
}

int ScreenHelper::SelectedZoom() {
  return kernel_.GetMenuCell({kHelperViewMenu, kernel_.SelectedItem(kHelperViewMenu)}).value;
}

void ScreenHelper::RedrawView() {
  DrawScene(view_);
  kernel_.BeginDraw();
}

// Shows the whole board and lets the user say where the view is to be.
Point ScreenHelper::ZoomWindow() {
  const ViewState overview{.zoom = OverviewZoom()};
  while (true) {
    DrawScene(overview);
    kernel_.WaitButtonUp();
    const Event pick = PickWindowCentre(overview.zoom);
    // A lower item number or a point outside the board area draws the overview again and asks
    // anew.
    if (pick.item >= kLeastCentringItem && kBoardArea.Contains(pick.at)) return pick.at;
  }
}

int ScreenHelper::OverviewZoom() {
  Point extent = kExtentWithoutOutline;
  if (kernel_.GetParameter(kParamNonBoardView) == 0) {
    const auto outline = kernel_.GetBoardOutline();
    if (outline && outline->box.Width() > 0 && outline->box.Height() > 0) {
      extent = outline->box.Size();
    }
  }
  // The larger ratio lets both directions fit, and the spare covers the fraction lost in division.
  // An extent of 6000 by 4000 on 640 by 350 pixels gives max(9, 11) + 10 = 21.
  return std::max(extent.x / screen_size_.x, extent.y / screen_size_.y) + kOverviewSpareZoom;
}

Event ScreenHelper::PickWindowCentre(int overview_zoom) {
  kernel_.Redraw(Pen::kOverlay);
  kernel_.StartMenuInput();
  while (true) {
    const Event event = kernel_.PollEvent();
    if (event.ready) return event;
    // Until a pick is made, the box follows the pointer and shows how much the marked zoom step
    // would cover.
    kernel_.DrawMarkerBox(event.at, WindowHalfSize(screen_size_, SelectedZoom(), overview_zoom));
  }
}

void ScreenHelper::DrawScene(const ViewState& view) {
  kernel_.SetView(view.centre, view.zoom);
  kernel_.ClearView();
  kernel_.Redraw(Pen::kDraw);
  kernel_.ShowScene();
}

}  // namespace etchwork
