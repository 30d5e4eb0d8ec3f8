// DisplayOp: the screen, its events, and direct drawing.
#include "kernel/codes/display.h"

#include "host/screen/polls.h"
#include "host/services/direct_shapes.h"
#include "host/services/display_settings.h"
#include "host/services/drawing.h"
#include "host/services/services.h"

namespace etchwork::host {
namespace {

using enum DisplayCode;

// The argument list varies in length: the grid follows only if kPollWithGrid is set, then a
// switch, and the point only if that switch is on and arguments remain. Taking them in another
// order would misread the rest.
PollMode TakePollMode(Call& call) {
  const int bits = call.TakeNumber();
  PollMode mode{.menus = (bits & kPollWithMenus) != 0};
  if (bits & kPollWithGrid) {
    mode.grid = call.TakeNumber();
    if (call.TakeSwitch() && call.ArgumentsLeft() > 0) mode.square = call.TakePoint();
  }
  return mode;
}

// NotePoll hears of each poll, whether or not the user acted. An event that isn't ready is still a
// success; the caller tells by `event_ready`.
bool ServePoll(KernelState& state, Call& call) {
  const auto [event, user_acted] = PollEvent(state.input, state.menus, TakePollMode(call));
  state.picture.NotePoll(user_acted);
  call.event = {.event_ready = event.ready,
                .item = LowWord(event.item),
                .menu = LowWord(event.menu),
                .item_value = LowWord(event.value),
                .x = SaturatedWord(event.at.x),
                .y = SaturatedWord(event.at.y)};
  return true;
}

// Turning graphics on also ends plotting, resets the direct colour and line style, and answers
// with the size of the view. Turning it off leaves the drawing state and the result variables
// alone.
bool SetGraphicsMode(KernelState& state, Call& call) {
  const bool graphics = call.TakeSwitch();
  state.picture.ShowGraphics(graphics);
  if (graphics) {
    state.drawing.plotting = false;
    state.drawing.colour = kWhite;
    state.drawing.line_style = 0;
    call.event.x = kViewSize.x;
    call.event.y = kViewSize.y;
  }
  return true;
}

bool SetView(KernelState& state, Call& call) {
  const Point centre = call.TakePoint();
  // During a plot the call succeeds but the view on the screen stays where it is, and the zoom
  // argument is left untaken.
  if (!state.drawing.plotting) state.picture.SetView(centre, call.TakeNumber());
  return true;
}

// The overlay switch wins over the second one: (1, 0) and (1, 1) choose kOverlay, (0, 1) kDraw and
// (0, 0) kErase.
bool ChoosePen(Picture& picture, Call& call) {
  const bool overlay = call.TakeSwitch();
  const Pen lasting = call.TakeSwitch() ? Pen::kDraw : Pen::kErase;
  picture.SetPen(overlay ? Pen::kOverlay : lasting);
  return true;
}

bool SetMessageLine(KernelState& state, Call& call) {
  switch (call.Take<MessageLineMode>()) {
    case MessageLineMode::kShowText:
      state.picture.SetMessageLine(call.text);
      // The input queue is given the line as the picture now holds it, so the picture has to be
      // set first.
      state.input.NoteLine(state.picture.message_line());
      return true;
    case MessageLineMode::kShowScene:
      state.picture.ShowScene();
      // The programs that show a symbol put their message up first.
      if (state.parameters.Get(kParamNonBoardView) == 0) state.picture.SetMessageLine({});
      return true;
  }
  // Reached by a number that is no MessageLineMode, which fails the call.
  return false;
}

// False for a code that is no setting.
bool ChangeSetting(DrawingState& drawing, DisplayCode code, Call& call) {
  switch (code) {
    case kSetDrawMode:
      drawing.line_style = call.TakeNumber();
      return true;
    case kSetTextStyle:
      // Keeps the rotation within 0 to 3: 5 becomes 1. The size below is stored unchecked, and
      // TakeText decides whether it names a table entry.
      drawing.text_rotation = call.TakeNumber() & 3;
      drawing.text_size = call.TakeNumber();
      return true;
    case kDisplayOp9: {
      // Plot adds this origin to each shape's place. An int reaches 2,147,483,647, so
      // 1,147,483,647 remains for the place itself; an origin of 1,500,000,000 is cut to
      // 1,000,000,000.
      constexpr int kFarthest = 1'000'000'000;  // Leaves room to add any place to it.
      drawing.plot_origin = {std::clamp(call.TakeWide(), -kFarthest, kFarthest),
                             std::clamp(call.TakeWide(), -kFarthest, kFarthest)};
      return true;
    }
    case kDisplayOp33:
      drawing.plot_line_width = call.TakeNumber();
      return true;
    default:
      return false;
  }
}

// The layout and schematic text sizes share their handlers and differ only in the table passed in.
// False means either an unknown code or a failed table call; as the last handler tried, it needn't
// tell them apart.
bool ServeTables(DisplayTables& tables, DisplayCode code, Call& call) {
  switch (code) {
    case kGetTextSize:
      return GetTextSize(tables.layout_text_sizes, call);
    case kSetTextSize:
      return SetTextSize(tables.layout_text_sizes, call);
    case kDisplayOp39:
      return GetTextSize(tables.schematic_text_sizes, call);
    case kDisplayOp40:
      return SetTextSize(tables.schematic_text_sizes, call);
    case kSetApertureEntry:
      return SetApertureEntry(tables.apertures, call);
    case kGetApertureEntry:
      return GetApertureEntry(tables.apertures, call);
    case kFindApertureCode:
      return FindApertureCode(tables.apertures, call);
    default:
      return false;
  }
}

// The result says whether the code was a drawing code, not whether anything became visible: a
// shape that Plot drops still counts as served.
bool ServeDrawing(KernelState& state, DisplayCode code, Call& call) {
  const std::optional<Shape> shape = TakeDirectShape(state, code, call);
  if (shape) DrawDirect(state, call, *shape);
  return shape.has_value();
}

}  // namespace

bool ServeDisplayOp(KernelState& state, Call& call) {
  switch (const auto code = call.Take<DisplayCode>()) {
    case kClearView:
      state.picture.Clear(state.parameters.Get(kParamBackgroundColour));
      return true;
    case kSetView:
      return SetView(state, call);
    case kRedraw:
      return ChoosePen(state.picture, call);
    case kStartMenuInput:
      call.event.event_ready = 0;
      return true;
    case kPollEvent:
      return ServePoll(state, call);
    case kShowTextInField:
      // The caption belongs to an item of the current menu, so the menu must be chosen before this
      // call.
      return state.menus.SetCaption({state.menus.current(), call.TakeNumber()}, call.text);
    case kSetGraphicsMode:
      return SetGraphicsMode(state, call);
    case kDisplayOp20:
      state.picture.ClearOverlay();
      return true;
    case kSetMessageLine:
      return SetMessageLine(state, call);
    case kDriverControl:
      return ServeDriverControl(state, call);
    case kDisplayOp26:
      return PrintView(state, call);
    case kDisplaySettingOp:
      return ServeDisplaySettingOp(state, call);
    case kBeginDraw:
    case kDisplayOp42:
      return true;  // Frames are painted whole, and a click never repeats.
    default:
      // The handlers are tried in turn until one returns true. This works because ServeDrawing and
      // ChangeSetting take no argument from a code they don't know; a handler that did would spoil
      // the call for the next.
      return ServeDrawing(state, code, call) || ChangeSetting(state.drawing, code, call) ||
             ServeTables(state.tables, code, call);
  }
}

}  // namespace etchwork::host
