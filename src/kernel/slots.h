// Data slots, the named lists that programs leave for each other, and work lists, which are a
// program's own. Both hold slot elements, numbered from 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/binding.h"

namespace etchwork {

inline constexpr SlotId kReentrySlot{100};
inline constexpr SlotId kIntegritySlot{900};
inline constexpr SlotId kTraceWidthSlot{2001};
inline constexpr SlotId kTextSizeSlot{2002};
inline constexpr SlotId kApertureTableSlot{2003};
inline constexpr SlotId kSilkSlot{2004};  // The line widths of the board outline and the silk.
inline constexpr SlotId kSchematicTextSizeSlot{2005};
inline constexpr SlotId kArtworkContentsSlot{2006};
inline constexpr SlotId kDefaultPadSlot{2007};
inline constexpr SlotId kReturnProgramSlot{9979};
inline constexpr SlotId kUtilitiesRequestSlot{9980};

// Five words that mean nothing to the kernel.
struct SlotElement {
  int flag = 0;
  int a = 0;
  int b = 0;
  int c = 0;
  int d = 0;

  bool operator==(const SlotElement&) const = default;
};

struct Slot {
  std::string name;  // Eight characters.
  int element_count = 0;
};

class SlotCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  // Empty, in place of an existing one.
  bool CreateSlot(SlotId slot, std::string_view name);
  bool DeleteSlot(SlotId slot);
  std::optional<Slot> FindSlot(SlotId slot);

  // Inserts before the element at `position`, or appends.
  bool PutSlotElement(SlotId slot, const SlotElement& element, int position = kAppend);
  bool SetSlotElement(SlotId slot, int position, int c, int d);
  bool DeleteSlotElement(SlotId slot, int position);
  std::optional<SlotElement> GetSlotElement(SlotId slot, int position);
  std::vector<SlotElement> SlotElements(SlotId slot);  // None for a missing slot.

  // The position of the first such element from `start` on.
  std::optional<int> FindSlotElementByC(SlotId slot, int start, int c);
  std::optional<int> FindSlotElement(SlotId slot, int start, int c, int d);

  // The same for work lists. Inserting makes a missing list.
  void CreateWorkList(WorkListId list);
  bool DeleteWorkList(WorkListId list);
  bool InsertWorkElement(WorkListId list, const SlotElement& element, int position = kAppend);
  bool SetWorkElement(WorkListId list, int position, int c, int d);
  bool DeleteWorkElement(WorkListId list, int position);
  std::optional<SlotElement> GetWorkElement(WorkListId list, int position);
  std::optional<int> FindWorkElement(WorkListId list, int start, int c, int d);
};

}  // namespace etchwork
