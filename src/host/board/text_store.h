// The free texts of all pages.
#pragma once

#include "host/board/id_table.h"
#include "kernel/texts.h"

namespace etchwork::host {

// Each text lies under its own `handle`.
using TextStore = IdTable<TextHandle, FreeText>;

// A walk's cursor is one above the handle, and must fit a word.
inline constexpr int kGreatestTextHandle = kGreatestWord - 1;

}  // namespace etchwork::host
