// What the wirelist import asks before it begins, on the text screen.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "modules/frame.h"

namespace etchwork::exchange::wirelist {

struct Choice {
  std::string_view label;
  TextPosition at;
};

// Offers these as the only fields, the first one current, and gives the label that was picked.
std::string_view Choose(Frame& frame, std::initializer_list<Choice> choices);

// A blank screen but for the title.
void ShowTitle(Frame& frame, std::string_view title);

// The name of the wirelist to import. Nothing when the user thinks better of it, or when the board
// has changes that the schematic must see first.
std::optional<std::string> ChooseWirelist(Frame& frame, std::string_view title);

}  // namespace etchwork::exchange::wirelist
