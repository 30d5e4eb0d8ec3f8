// Lists whose members the programs number from 1: pads, pins, value pieces.
#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "platform/numbers.h"

namespace etchwork::host {

// The number behind the last member must still fit a word.
inline constexpr int kLongestList = kGreatestWord - 1;

// Null when the list has no member of that number.
template <typename List>
auto* Numbered(List& list, int number) {
  return number >= 1 && number <= std::ssize(list) ? &list[number - 1] : nullptr;
}

// Before the member of that number, or at the end when there is none. False when the list is full.
template <typename Member>
bool InsertNumbered(std::vector<Member>& list, int number, Member member) {
  if (std::ssize(list) >= kLongestList) return false;
  list.insert(Numbered(list, number) ? list.begin() + (number - 1) : list.end(), std::move(member));
  return true;
}

template <typename Member>
bool EraseNumbered(std::vector<Member>& list, int number) {
  if (!Numbered(list, number)) return false;
  list.erase(list.begin() + (number - 1));
  return true;
}

}  // namespace etchwork::host
