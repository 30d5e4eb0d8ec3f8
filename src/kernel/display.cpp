/*
 * Passes drawing, view, input and display settings to the kernel, and reads answers from the
 * binding's event result rather than its record. The event's x and y serve many purposes: a point,
 * a pair of text size codes, a layer's state and colour, or a single number in x. An answer must
 * therefore be read before the next call. Most requests go to the display service, some of them
 * with a second code that selects a setting, while layer display and status text go to the menu
 * service.
 */
#include "kernel/display.h"

#include "kernel/codes/display.h"
#include "kernel/codes/menus.h"

namespace etchwork {
namespace {

using enum DisplayCode;

constexpr Service kDisplay = Service::kDisplayOp;
constexpr int kOutlineEntry = kLayerCount;  // Follows the layers in their table.

Point AnsweredPoint(const Binding& binding) { return {binding.event().x, binding.event().y}; }

// Reads the board and the schematic text sizes alike; only the code differs. The event's x is the
// width code and its y the height code.
TextSize AskTextSize(Binding& binding, DisplayCode code, int size) {
  binding.Call(kDisplay, code, size);
  return {binding.event().x, binding.event().y};
}

}  // namespace

Point DisplayCalls::SetGraphicsMode(bool graphics) {
  binding_.Call(kDisplay, kSetGraphicsMode, graphics);
  // The point is an answer only when graphics are switched on. When they are switched off, the
  // event isn't read and the caller gets a default point.
  return graphics ? AnsweredPoint(binding_) : Point{};
}

void DisplayCalls::SetView(Point centre, int zoom) {
  binding_.Call(kDisplay, kSetView, centre, SaturatedWord(zoom));
}

void DisplayCalls::ClearView() { binding_.Call(kDisplay, kClearView); }

// Shares its operation with ShowMessageLine; the mode tells them apart, and this one needs no
// text.
void DisplayCalls::ShowScene() {
  binding_.Call(kDisplay, kSetMessageLine, MessageLineMode::kShowScene);
}

void DisplayCalls::Redraw(Pen pen) {
  // Two truth values carry the pen: overlay gives true and true, erase gives false and false, and
  // any other pen gives false and true.
  binding_.Call(kDisplay, kRedraw, pen == Pen::kOverlay, pen != Pen::kErase);
}

void DisplayCalls::BeginDraw() { binding_.Call(kDisplay, kBeginDraw, 0, 0); }

void DisplayCalls::ShowMessageLine(std::string_view text) {
  binding_.PutKernelString(text);
  binding_.Call(kDisplay, kSetMessageLine, MessageLineMode::kShowText);
}

// The text takes the same way through the kernel string as a message line, but another service
// shows it.
void DisplayCalls::ShowStatusText(std::string_view text) {
  binding_.PutKernelString(text);
  binding_.Call(Service::kMenuOp, MenuCode::kShowStatusText);
}

void DisplayCalls::StartMenuInput() { binding_.Call(kDisplay, kStartMenuInput); }

Event DisplayCalls::PollEvent(const PollMode& mode) {
  // The grid bit depends on whether a grid was given, not on its value, so a given grid of 0 still
  // sets the bit.
  const int bits = (mode.menus ? kPollWithMenus : 0) | (mode.grid ? kPollWithGrid : 0);
  // Absent options are filled with placeholders, and the bit or truth value beside them says
  // whether they count. With menus on, a grid of 5 and no square, the kernel gets both bits, 5,
  // false and a default point.
  binding_.Call(kDisplay, kPollEvent, bits, mode.grid.value_or(0), mode.square.has_value(),
                mode.square.value_or(Point{}));

  const EventResult& event = binding_.event();
  // The menu, item and position are copied whether or not an event is ready, so a caller has to
  // look at the first member before using the others.
  return {event.event_ready != 0, event.menu, event.item, event.item_value, {event.x, event.y}};
}

void DisplayCalls::WaitButtonUp() { binding_.Call(kDisplay, kDisplayOp42, 0); }

void DisplayCalls::SetDirectColour(int colour) {
  // The first code selects the group of settings and the second the setting itself; the grid, snap
  // and memory calls below are built the same way.
  binding_.Call(kDisplay, kDisplaySettingOp, DisplaySettingCode::kSetDirectColour, colour);
}

void DisplayCalls::SetDrawMode(int line_style) {
  binding_.Call(kDisplay, kSetDrawMode, line_style);
}

void DisplayCalls::SetTextStyle(int rotation, int size) {
  binding_.Call(kDisplay, kSetTextStyle, rotation, size);
}

void DisplayCalls::DrawLine(Point from, Point to) { binding_.Call(kDisplay, kDrawLine, from, to); }

void DisplayCalls::DrawBox(Point corner, Point extent) {
  binding_.Call(kDisplay, kDrawBox, corner, extent);
}

void DisplayCalls::DrawArc(const Arc& arc) { binding_.Call(kDisplay, kDrawArc, arc); }

void DisplayCalls::DrawCircle(Point centre, int radius) {
  binding_.Call(kDisplay, kDrawCircle, centre, SaturatedWord(radius));
}

void DisplayCalls::DrawText(Point anchor, std::string_view text) {
  // The text has to be in the kernel string before the call, which itself carries only the anchor.
  binding_.PutKernelString(text);
  binding_.Call(kDisplay, kDrawText, anchor);
}

void DisplayCalls::DrawWideLine(Point from, Point to, int width, DrilledEnds drilled) {
  // Each end has its own drilled mark, passed in the order of the points; exchanging the points
  // means exchanging the marks too.
  binding_.Call(kDisplay, kDisplayOp36, from, to, width, drilled.from, drilled.to);
}

void DisplayCalls::DrawWideArc(const Arc& arc, int width) {
  binding_.Call(kDisplay, kDisplayOp45, arc, width);
}

void DisplayCalls::DrawFilledBox(Point corner, Point extent) {
  binding_.Call(kDisplay, kDisplayOp44, corner, extent);
}

void DisplayCalls::DrawFlash(Point centre, int size, bool square) {
  binding_.Call(kDisplay, kDisplayOp32, centre, size, square);
}

void DisplayCalls::DrawReferenceMark(Point at) { binding_.Call(kDisplay, kDisplayOp5, at, 1); }

void DisplayCalls::DrawPadMark(Point at) { binding_.Call(kDisplay, kDisplayOp6, at); }

void DisplayCalls::DrawMarkerBox(Point centre, Point half_size_in_pixels) {
  binding_.Call(kDisplay, kDisplayOp34, centre, half_size_in_pixels);
}

LayerDisplay DisplayCalls::GetLayerShown(Layer layer) {
  binding_.Call(Service::kMenuOp, MenuCode::kGetLayerShown, layer);
  // One call answers both questions: x is nonzero for a shown layer, and y is its colour.
  return {binding_.event().x != 0, binding_.event().y};
}

void DisplayCalls::SetLayerShown(Layer layer, bool shown) {
  binding_.Call(Service::kMenuOp, MenuCode::kSetLayerShown, layer, shown);
}

void DisplayCalls::SetLayerColour(Layer layer, int colour) {
  binding_.Call(Service::kMenuOp, MenuCode::kSetLayerColour, layer, colour);
}

// The outline has no Layer of its own, so its colour is read and set through the layer operations
// with the entry behind the last layer. The shown state that comes along is ignored.
int DisplayCalls::GetOutlineColour() {
  binding_.Call(Service::kMenuOp, MenuCode::kGetLayerShown, kOutlineEntry);
  return binding_.event().y;
}

void DisplayCalls::SetOutlineColour(int colour) {
  binding_.Call(Service::kMenuOp, MenuCode::kSetLayerColour, kOutlineEntry, colour);
}

TextSize DisplayCalls::GetTextSize(int size) { return AskTextSize(binding_, kGetTextSize, size); }

// Takes the codes in the form that GetTextSize returns, so a size can be read, changed and written
// back.
void DisplayCalls::SetTextSize(int size, TextSize codes) {
  binding_.Call(kDisplay, kSetTextSize, size, codes.width_code, codes.height_code);
}

TextSize DisplayCalls::GetSchematicTextSize(int size) {
  return AskTextSize(binding_, kDisplayOp39, size);
}

void DisplayCalls::SetSchematicTextSize(int size, TextSize codes) {
  binding_.Call(kDisplay, kDisplayOp40, size, codes.width_code, codes.height_code);
}

int DisplayCalls::GetApertureEntry(int size, ApertureColumn column) {
  // Size passes through the same conversion here and in SetApertureEntry, so that one size leads
  // to the same entry for reading and writing.
  binding_.Call(kDisplay, kGetApertureEntry, SaturatedWord(size), column);
  return binding_.event().x;
}

bool DisplayCalls::SetApertureEntry(int size, ApertureColumn column, int value) {
  return binding_.Call(kDisplay, kSetApertureEntry, SaturatedWord(size), column, value);
}

// Searches the other way round from GetApertureEntry: from a code in the given column to the
// number in x. A code that isn't found gives an empty optional, which keeps it apart from an
// answer of 0.
std::optional<int> DisplayCalls::FindApertureCode(int d_code, ApertureColumn column) {
  if (!binding_.Call(kDisplay, kFindApertureCode, d_code, column)) return std::nullopt;
  return binding_.event().x;
}

int DisplayCalls::GetGridEntry(int index) {
  binding_.Call(kDisplay, kDisplaySettingOp, DisplaySettingCode::kGetGridEntry, index);
  return binding_.event().x;
}

void DisplayCalls::SetGridEntry(int index, int value) {
  binding_.Call(kDisplay, kDisplaySettingOp, DisplaySettingCode::kSetGridEntry, index, value);
}

// Origin and grid are passed with the point, so the result doesn't rest on a grid set earlier
// through this class.
Point DisplayCalls::SnapPoint(Point origin, Point point, int grid) {
  binding_.Call(kDisplay, kDisplaySettingOp, DisplaySettingCode::kSnapPoint, origin, point, grid);
  return AnsweredPoint(binding_);
}

int DisplayCalls::GetMemoryUse() {
  binding_.Call(kDisplay, kDisplaySettingOp, DisplaySettingCode::kGetMemoryUse, -1);
  // The mask reads the low 16 bits as an unsigned number. A use of 40000 held in a signed word
  // would appear as -25536, and the mask turns it back into 40000.
  return binding_.event().x & 0xFFFF;
}

}  // namespace etchwork
