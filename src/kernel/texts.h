// Free texts: those that lie on a page and belong to no symbol.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kernel/binding.h"
#include "kernel/walk.h"

namespace etchwork {

inline constexpr int kTextShown = 1;
inline constexpr int kTextErrorMark = 32;  // Left by the clearance check; never plotted.

struct TextStyle {
  Layer layer = Layer::kComponentPrint;
  int size = 1;
  int rotation = 0;  // Quarter turns.

  bool operator==(const TextStyle&) const = default;
};

struct FreeText {
  TextHandle handle;
  Point at;
  TextStyle style;
  std::string text;
  int flags = 0;
  int tag = 0;  // A number of the programs', not unique.
  PageId page;

  bool operator==(const FreeText&) const = default;
  TextHandle Next() const { return TextHandle(handle.number() + 1); }
};

// Searches see the current page, and give the first fitting text whose handle is `from` or more.
class TextCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  std::optional<TextHandle> CreateText(Point at, std::string_view text, const TextStyle& style);
  bool DeleteText(TextHandle text);
  bool SetTextFlags(TextHandle text, FlagChange change);
  bool SetTextTag(TextHandle text, int tag);

  std::optional<FreeText> GetText(TextHandle text);
  std::optional<FreeText> NextTextId(TextHandle from);
  std::optional<FreeText> NextFlaggedText(TextHandle from, FlagTest test);
  std::optional<FreeText> PickText(const PickWindow& window, int selector, TextHandle from = {});
  Walk<FreeText> Texts(FlagTest test = {});

  // The way from the anchor of any text to the opposite corner of its box.
  Point MeasureText(int rotation, int size, bool mirrored, int length);

  bool DrawFreeText(TextHandle text);
};

}  // namespace etchwork
