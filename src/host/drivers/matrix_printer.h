// MATRIX.BIN, the driver that makes a hard copy of the view on a nine-pin printer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace etchwork::host {

// The bytes of one page, at 72 dots an inch. `inked` has the view's pixels, row by row from the
// top.
std::string HardCopy(std::string_view header, int lines_per_page, const std::vector<bool>& inked);

}  // namespace etchwork::host
