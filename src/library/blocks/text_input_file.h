// The text input file: items parted by commas and line ends. Most are texts to place; the keywords
// among them say where and how.
//
//   @S n  size, 1 to 7          @X x, @Y y  offset from the base point     @B  base := origin
//   @L n  layer                 @U I, @U M  offsets in inches or mm        @C  base := offset
//   @R n  quarter turns         @E          the end                        @O  base := outline
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kernel/texts.h"
#include "modules/units.h"
#include "platform/text_reader.h"

namespace etchwork::library::gosten {

// What the keywords change, and what they need to know.
struct TextSettings {
  TextStyle style;
  Units units;
  std::optional<Point> base;
  Point offset;
  Point outline_corner;
  bool schematic = false;

  // A coordinate outside the usable area becomes 0.
  Point Position() const;

  // To the next line of text, so far away.
  void FeedLine(int distance) { offset += Turned({0, -distance}, style.rotation); }
};

class TextInputFile {
 public:
  TextInputFile(TextReader reader, const TextSettings& initial)
      : settings(initial), reader_(std::move(reader)) {}

  // Obeys the keywords up to the next text. Nothing at "@E", and when the file ends without one.
  std::optional<std::string> NextText();
  bool found_end_mark() const { return found_end_mark_; }

  TextSettings settings;

 private:
  bool ObeyKeyword(std::string_view item);
  bool TakeValue(std::string_view keyword, std::string_view item);

  TextReader reader_;
  std::string waiting_keyword_;  // The next item is its value.
  bool found_end_mark_ = false;
};

}  // namespace etchwork::library::gosten
