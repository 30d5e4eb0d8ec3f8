/*
 * Sends requests about texts to the kernel's text service and turns its answers into typed values.
 * Every request goes through the shared binding, which holds the result record and the string that
 * goes with it. An answer is therefore copied out straight after its call, before another call
 * uses the binding. Texts strings single searches together into a walk.
 */
#include "kernel/texts.h"

#include "kernel/codes/texts.h"
#include "kernel/result_fields.h"

namespace etchwork {
namespace {

using enum TextCode;
constexpr Service kService = Service::kTextOp;

// `values` starts with the operation code, followed by that operation's arguments. On failure it
// returns before touching the record, so fields that answer nothing are not passed on as a text.
template <typename... Values>
std::optional<FreeText> ReadText(Binding& binding, const Values&... values) {
  if (!binding.Call(kService, values...)) return std::nullopt;
  const RecordResult& record = binding.record();
  // The handle is in field12, while `id` carries the tag. Tags may repeat, so the two must not be
  // exchanged.
  return FreeText{.handle = TextHandle(record.field12),
                  .at = ResultPoint(record),
                  .style = ResultTextStyle(record),
                  .text = binding.GetKernelString(),
                  .flags = record.flags,
                  .tag = record.id,
                  .page = PageId(record.field11)};
}

}  // namespace

std::optional<TextHandle> TextCalls::CreateText(Point at, std::string_view text,
                                                const TextStyle& style) {
  // The string travels apart from the arguments, so it has to be in place before the call that
  // uses it.
  binding_.PutKernelString(text);
  if (!binding_.Call(kService, kCreateText, at, style.layer, style.size, style.rotation)) {
    return std::nullopt;
  }
  return TextHandle(binding_.record().field12);
}

bool TextCalls::DeleteText(TextHandle text) { return binding_.Call(kService, kDeleteText, text); }

bool TextCalls::SetTextFlags(TextHandle text, FlagChange change) {
  return binding_.Call(kService, kSetTextFlags, text, change);
}

bool TextCalls::SetTextTag(TextHandle text, int tag) {
  return binding_.Call(kService, kTextOp31, text, tag);
}

std::optional<FreeText> TextCalls::GetText(TextHandle text) {
  return ReadText(binding_, kGetText, text);
}

std::optional<FreeText> TextCalls::NextTextId(TextHandle from) {
  return ReadText(binding_, kNextTextId, from);
}

std::optional<FreeText> TextCalls::NextFlaggedText(TextHandle from, FlagTest test) {
  return ReadText(binding_, kTextOp22, from, test);
}

std::optional<FreeText> TextCalls::PickText(const PickWindow& window, int selector,
                                            TextHandle from) {
  // `from` is sent ahead of the window, though callers give it last so that it can be left out.
  return ReadText(binding_, kTextOp25, from, window, selector);
}

Walk<FreeText> TextCalls::Texts(FlagTest test) {
  // The search includes its starting handle, hence Next(): after text 7 it resumes at 8, where
  // passing 7 again would find the same text forever. The lambda keeps `this`, so the walk must
  // not outlive this object.
  return Walk<FreeText>([this, test](const FreeText* previous) {
    return NextFlaggedText(previous ? previous->Next() : TextHandle(), test);
  });
}

Point TextCalls::MeasureText(int rotation, int size, bool mirrored, int length) {
  // Only the length is sent, not the characters.
  binding_.Call(kService, kTextOp59, rotation, size, mirrored, length);
  return ResultPoint(binding_.record());
}

bool TextCalls::DrawFreeText(TextHandle text) { return binding_.Call(kService, kTextOp40, text); }

}  // namespace etchwork
