// TextOp: the free texts.
#include "kernel/codes/texts.h"

#include "host/board/flag_byte.h"
#include "host/scene/extents.h"
#include "host/scene/symbol_shapes.h"
#include "host/services/drawing.h"
#include "host/services/services.h"
#include "host/services/text_style.h"
#include "kernel/result_fields.h"

namespace etchwork::host {
namespace {

using enum TextCode;

// Takes null, so that the result of a search can be passed on directly; the record and text then
// stay untouched. The handle goes into field12, and next holds the handle from which a search can
// go on.
bool GiveText(const FreeText* text, Call& call) {
  if (!text) return false;
  RecordResult& record = call.record;
  PutResultPoint(record, text->at);
  PutResultTextStyle(record, text->style);
  record.field3 = std::ssize(text->text);
  record.flags = text->flags;
  record.id = text->tag;
  record.field11 = text->page.number();
  record.field12 = text->handle.number();
  record.next = text->Next().number();
  call.text = text->text;
  return true;
}

// The first text of the current page, from that handle on, that is wanted.
template <typename Wanted>
const FreeText* NextText(const Database& database, TextHandle from, const Wanted& wanted) {
  // Each rejected text moves the start behind itself; without that step the loop would find the
  // same text for ever. The lookup needs no test for null, as the handle has just come from the
  // same store.
  while (const std::optional<TextHandle> handle = database.texts.FirstFrom(from)) {
    const FreeText* text = database.texts.Find(*handle);
    if (text->page == database.pages.current() && wanted(*text)) return text;
    from = text->Next();
  }
  return nullptr;
}

const FreeText* NextFlaggedText(const Database& database, TextHandle from, FlagTest test) {
  return NextText(database, from, [&](const FreeText& text) { return test.Matches(text.flags); });
}

// A text must share at least one flag bit with the selector: flags 6 and selector 2 match, flags 4
// and selector 2 do not. A selector of 0 therefore finds nothing.
const FreeText* PickText(const KernelState& state, TextHandle from, Call& call) {
  const Box window = call.TakeWindow().AsBox();
  const int selector = call.TakeNumber();
  // The extent of a text depends on the style in force, so the window is tested against the text
  // as it would be drawn now. The style is fetched once for the whole search.
  const DrawingStyle style = CurrentStyle(state);
  return NextText(state.database, from, [&](const FreeText& text) {
    return (text.flags & selector) != 0 && MeetsWindow(AsElement(text), window, style);
  });
}

bool CreateText(Database& database, Call& call) {
  // The braced list takes the point before the style arguments, and that order must stay. The
  // lowest free handle is used, so the handle of a deleted text can come back for a new one. A new
  // text lies on the current page.
  const FreeText text{.handle = database.texts.LowestFree(kGreatestTextHandle),
                      .at = call.TakePoint(),
                      .style = TakeTextStyle(call),
                      .text = call.text,
                      .flags = kTextShown,
                      .page = database.pages.current()};
  // The handle is reported only after the store has accepted the text.
  if (!database.texts.Insert(text.handle, text)) return false;
  call.record.field12 = text.handle.number();
  return true;
}

// Works from the number of characters alone and needs no stored text, so a program can measure
// before it creates one.
bool MeasureText(const KernelState& state, Call& call) {
  const int rotation = call.TakeNumber();
  const int size = call.TakeNumber();
  const bool mirrored = call.TakeSwitch();
  const int length = call.TakeNumber();
  PutResultPoint(call.record, TextExtent(CurrentStyle(state), size, length, rotation, mirrored));
  return true;
}

// The source keeps the handle and not a pointer, and looks the text up each time it is run. If the
// text is gone by then, it draws nothing.
void DrawText(KernelState& state, const Call& call, TextHandle handle) {
  const TextStore& texts = state.database.texts;
  DrawObject(state, call, [=, &texts](const DrawingStyle& style, const ShapeSink& sink) {
    if (const FreeText* text = texts.Find(handle)) FreeTextShapes(*text, style, sink);
  });
}

// The codes whose first argument is the handle of a text, or the one from which a search starts.
bool ServeFromHandle(TextCode code, TextHandle handle, KernelState& state, Call& call) {
  Database& database = state.database;
  // This may be null. The searches do not use it: for them the handle is only a starting point and
  // need not belong to a text. The other cases test it or pass it to GiveText, which accepts null.
  FreeText* text = database.texts.Find(handle);
  switch (code) {
    case kDeleteText:
      return database.texts.Erase(handle);
    case kTextOp22:
      return GiveText(NextFlaggedText(database, handle, call.TakeFlagTest()), call);
    case kTextOp25:
      return GiveText(PickText(state, handle, call), call);
    case kSetTextFlags:
      // The flag change is taken only if there is a text to change.
      if (text) ChangeFlags(text->flags, call.TakeFlagChange());
      return text != nullptr;
    case kTextOp31:
      if (text) text->tag = call.TakeNumber();
      return text != nullptr;
    // Tested here because the drawing source itself does not report a missing text.
    case kTextOp40:
      if (text) DrawText(state, call, handle);
      return text != nullptr;
    case kNextTextId:
      return GiveText(NextFlaggedText(database, handle, {}), call);
    case kGetText:
      return GiveText(text, call);
    default:
      return false;
  }
}

}  // namespace

bool ServeTextOp(KernelState& state, Call& call) {
  // Creating and measuring have no handle among their arguments, so they are split off before one
  // is taken. A new code without a handle belongs here too, or its first argument would be
  // consumed as one.
  switch (const auto code = call.Take<TextCode>()) {
    case kCreateText:
      return CreateText(state.database, call);
    case kTextOp59:
      return MeasureText(state, call);
    default:
      return ServeFromHandle(code, call.Take<TextHandle>(), state, call);
  }
}

}  // namespace etchwork::host
