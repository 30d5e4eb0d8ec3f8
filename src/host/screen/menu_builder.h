// Puts one menu together from the lines that describe it in a menu file.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "host/screen/menu_set.h"
#include "host/screen/words.h"

namespace etchwork::host {

// What is wrong with a line; nothing when all is well.
using Mistake = std::optional<std::string>;

class MenuBuilder {
 public:
  // Adds the menu to the set, with no items yet.
  MenuBuilder(MenuSet& set, int number);

  // The first title and the first help text that are offered stay.
  void OfferHeading(const std::string& title, const std::string& help);

  Mistake AddLine(std::span<const Token> words);

  // Adds the way back, unless a line has dealt with item 1.
  void Finish();

 private:
  Mistake AddItem(std::span<const Token> words);
  Mistake AddKeyLegends(std::span<const Token> legends);
  Mistake Remove(std::span<const Token> ranges);
  Mistake Select(std::span<const Token> words);

  void Put(int item, MenuEntry entry, const std::string& caption);
  void Erase(int item);

  MenuSet& set_;
  int number_;
  Menu& menu_;
  bool item_1_settled_ = false;
};

}  // namespace etchwork::host
