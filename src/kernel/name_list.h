// The full-screen list of the router and the placers: names in alphabetical order, in pages, to be
// picked with the mouse. The caller leaves the graphics screen before, and restores it afterwards.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork {

// Waits until a hot field is picked, and gives its id.
int WaitForHotField(MenuCalls& kernel);

// An item's `a` is the caller's number for it; its `b` is 1 while it is selected.
class NameList {
 public:
  static constexpr Colours kFrameColours{kYellow, kBlue};

  // Whether "Enable all" and "Disable all" are offered. They act on the page that is shown.
  enum class PageSwitches { kNo, kYes };

  NameList(Kernel& kernel, TextScreen& screen) : kernel_(kernel), screen_(screen) {}

  // The list needs the sort module, and may not be used if that is missing.
  [[nodiscard]] bool LoadSortModule();

  void Open(std::string_view title, std::span<const SortItem> items,
            Colours title_colours = kFrameColours);

  // Nothing after "Return".
  std::optional<SortItem> ChooseOne();

  // A click switches an item and calls `acknowledge`. "Return" gives all items as they then are.
  std::vector<SortItem> ChooseMany(PageSwitches switches, const std::function<void()>& acknowledge);

 private:
  enum class Look { kPlain, kSelection };

  void ShowEmptyList();
  void DrawPage(Look look, PageSwitches switches);
  void DrawButton(int id, TextPosition at, std::string_view label, bool offered = true);
  bool TurnPage(int id);
  int LastOnPage() const;
  SortItem Item(int number);
  SortItem Select(int number, bool selected);

  Kernel& kernel_;
  TextScreen& screen_;
  int count_ = 0;
  int before_page_ = 0;  // How many items the earlier pages hold.
};

}  // namespace etchwork
