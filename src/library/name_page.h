// A page of names on the text screen, each of which can be clicked.
#pragma once

#include <span>
#include <string>

#include "modules/frame.h"

namespace etchwork::library {

inline constexpr int kNamesOnPage = 136;
inline constexpr int kPageButtonRow = 20;

// Shows the names that follow the first `skipped`, and empties the row of the buttons. They replace
// all other fields; the id of each is its place in the whole list, from 1.
void ShowNamePage(Frame& frame, std::span<const std::string> names, int skipped);

// Leaves the focus where it is.
void ShowPageButton(Frame& frame, int id, std::string_view label, int column);

}  // namespace etchwork::library
