/*
 * Shows and edits the prefixes that assign components to grids and orientation groups. The slots
 * of either family are laid out as a flat list that pairs each stored string with its menu item,
 * so that showing, finding and the check for duplicates are plain walks over it. The two families
 * are checked apart, and one prefix may stand in both.
 */
#include "placement/interactive/prefix_entry.h"

#include <algorithm>
#include <span>

#include "placement/interactive/menus.h"
#include "platform/text.h"

namespace etchwork::placement {
namespace {

constexpr int kFirstSlotItem = 4;
constexpr int kItemsOfSlot = 2;  // The prefix and its heading.
constexpr std::string_view kEmptySlot = " ";

constexpr std::string_view kGridTitles[] = {"GRID #1", "GRID #2", "GRID #3", "GRID #4"};
constexpr std::string_view kOrientationTitles[] = {
    "1STPINLEFT", "1STPINDOWN", "1STPINRIGHT", "1STPINUP", "HORIZONTAL", "VERTICAL", "ANY"};

// The pointer leads into the setup, so writing through it changes the setup itself. A slot must
// not outlive the PlacerSetup it was made from.
struct PrefixSlot {
  std::string* prefix;
  MenuItem item;
  std::string_view menu_title;
};

std::vector<PrefixSlot> SlotsOf(std::span<PrefixSlots> groups, int first_menu,
                                std::span<const std::string_view> titles) {
  std::vector<PrefixSlot> slots;
  for (int group = 0; group < std::ssize(groups); ++group) {
    for (int slot = 0; slot < kPrefixSlotCount; ++slot) {
      // Slots take every second item: slot 0 has item 4, slot 2 has item 8.
      const MenuItem item{first_menu + group, kFirstSlotItem + kItemsOfSlot * slot};
      slots.push_back({&groups[group][slot], item, titles[group]});
    }
  }
  return slots;
}

// All slots of the grids, or of the orientation groups: whichever the menu belongs to.
std::vector<PrefixSlot> FamilyOf(PlacerSetup& setup, int menu) {
  if (menu < kFirstOrientationMenu) {
    return SlotsOf(setup.grid_prefixes, kFirstGridPrefixMenu, kGridTitles);
  }
  return SlotsOf(setup.orientation_prefixes, kFirstOrientationMenu, kOrientationTitles);
}

bool AskYesNo(Console& console, std::string_view question) {
  console.Tell(question);
  // Keys typed ahead must not answer a question the user hasn't seen yet.
  console.keyboard().FlushKeys();

  char answer = 0;
  while (answer != 'Y' && answer != 'N') {
    answer = ToUpper(console.keyboard().ReadKeyBlocking().character);
  }
  console.ClearMessage();
  return answer == 'Y';
}

}  // namespace

void ShowPrefixes(Placer& placer) {
  for (const int menu : {kFirstGridPrefixMenu, kFirstOrientationMenu}) {
    for (const PrefixSlot& slot : FamilyOf(placer.setup, menu)) {
      placer.kernel.SetCaption(slot.item, slot.prefix->empty() ? kEmptySlot : *slot.prefix);
    }
  }
}

void EnterPrefix(Placer& placer, const Event& event) {
  const std::vector<PrefixSlot> family = FamilyOf(placer.setup, event.menu);
  const auto edited = std::ranges::find(family, event.Picked(), &PrefixSlot::item);
  // A heading, such as item 5, matches no slot and is ignored.
  if (edited == family.end()) return;

  std::string answer = FirstCharacters(placer.console.PromptLine("New prefix -> "), kLongestPrefix);
  // A blank answer clears the slot. It is stored as one blank, which the check for a rival leaves
  // out, since many slots may be empty.
  if (IsBlank(answer)) answer = kEmptySlot;

  const auto rival =
      std::ranges::find_if(family, [&](const PrefixSlot& slot) { return *slot.prefix == answer; });
  if (answer != kEmptySlot && rival != family.end()) {
    const std::string question =
        "Prefix already used in " + std::string(rival->menu_title) + " menu. Remove it? <Y/N>";
    if (!AskYesNo(placer.console, question)) return;
    *rival->prefix = kEmptySlot;
  }

  *edited->prefix = answer;
  // Shows all slots again, as the rival's may have changed too.
  ShowPrefixes(placer);
}

}  // namespace etchwork::placement
