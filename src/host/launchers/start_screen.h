// The picture of the start menu: a framed table of fields, under the board's name.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "modules/frame.h"

namespace etchwork::host {

struct StartField {
  std::string_view group;  // A heading, on the first field of each group.
  int id;
  std::string label;
  std::string_view explanation;
};

void ShowStartScreen(Frame& frame, std::span<const StartField> fields);

}  // namespace etchwork::host
