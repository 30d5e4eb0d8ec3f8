/*
 * Turns the items of a text input file into texts to place. The reading loop skips blank items,
 * lets keywords change the settings, and holds a keyword that needs a value until an item comes
 * that is neither blank nor a keyword. What is not accepted as a value is returned as a text, and
 * the settings at that moment say where and how it goes.
 */
#include "library/blocks/text_input_file.h"

#include <algorithm>
#include <cstdlib>

#include "kernel/parameters.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library::gosten {
namespace {

constexpr std::string_view kKeywordsWithValue[] = {"@S", "@L", "@R", "@X", "@Y", "@U"};
constexpr int kLastSchematicLayer = 11;
constexpr int kLastRotation = 3;

int InRangeOrZero(int coordinate) { return std::abs(coordinate) <= kBoardLimit ? coordinate : 0; }

Layer TextLayer(int number, bool schematic) {
  // A schematic takes layers 0 to 11, the board side only the solder print; another number falls
  // back to 0.
  const bool allowed = schematic ? number >= 0 && number <= kLastSchematicLayer
                                 : number == LayerNumber(Layer::kSolderPrint);
  return LayerOf(allowed ? number : 0);
}

}  // namespace

Point TextSettings::Position() const {
  const Point at = base.value_or(Point{}) + offset;
  return {InRangeOrZero(at.x), InRangeOrZero(at.y)};
}

std::optional<std::string> TextInputFile::NextText() {
  while (!found_end_mark_) {
    const Result<std::string> item = reader_.ReadTextItem();
    if (!item) break;
    // Keywords are looked for before values, so "@S, @L, 2" sets the layer and leaves the size
    // alone.
    if (IsBlank(*item) || ObeyKeyword(*item)) continue;
    // The waiting keyword is cleared before its value is judged, so it cannot claim a second item.
    if (!TakeValue(std::exchange(waiting_keyword_, {}), *item)) return *item;
  }
  return std::nullopt;
}

bool TextInputFile::ObeyKeyword(std::string_view item) {
  if (std::ranges::count(kKeywordsWithValue, item) != 0) {
    waiting_keyword_ = item;
  } else if (item == "@B") {
    settings.base = Point{};
  } else if (item == "@C") {
    // The offset itself stays: at 100, 50 the base becomes 100, 50 and the position 200, 100,
    // until "@X" or "@Y" changes it.
    settings.base = settings.offset;
  } else if (item == "@O") {
    settings.base = settings.outline_corner;
  } else if (item == "@E") {
    found_end_mark_ = true;
  } else {
    return false;
  }
  return true;
}

// An item that is not taken is a text.
bool TextInputFile::TakeValue(std::string_view keyword, std::string_view item) {
  const double value = TextValue(item);
  const int number = Round(value);
  if (keyword == "@S") {
    // A number out of range is not lost: "@S, 9" sets size 1, and the 9 becomes a text.
    const bool is_size = number >= 1 && number <= kTextSizeCount;
    settings.style.size = is_size ? number : 1;
    return is_size;
  }
  if (keyword == "@R") {
    settings.style.rotation = number <= kLastRotation ? number : 0;
    return number <= kLastRotation;
  }
  if (keyword == "@U") {
    const bool is_unit = item == "I" || item == "M";
    if (is_unit) settings.units.inches = item == "I";
    return is_unit;
  }

  if (keyword == "@L") settings.style.layer = TextLayer(number, settings.schematic);
  // Converted in the unit in force now, so "@U" must come before the offsets it is meant for.
  if (keyword == "@X") settings.offset.x = InRangeOrZero(settings.units.Typed(value));
  if (keyword == "@Y") settings.offset.y = InRangeOrZero(settings.units.Typed(value));
  // These three keywords take whatever item follows. With no keyword waiting, the item is a text.
  return !keyword.empty();
}

}  // namespace etchwork::library::gosten
