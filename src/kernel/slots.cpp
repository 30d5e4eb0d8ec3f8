#include "kernel/slots.h"

#include "kernel/codes/display.h"
#include "kernel/codes/menus.h"

namespace etchwork {
namespace {

template <typename... Values>
bool SlotOp(Binding& binding, MenuCode code, const Values&... values) {
  return binding.Call(Service::kMenuOp, code, values...);
}

template <typename... Values>
bool WorkListOp(Binding& binding, DisplaySettingCode code, const Values&... values) {
  return binding.Call(Service::kDisplayOp, DisplayCode::kDisplaySettingOp, code, values...);
}

SlotElement ElementIn(const EventResult& event) {
  return {event.item, event.menu, event.item_value, event.x, event.y};
}

}  // namespace

bool SlotCalls::CreateSlot(SlotId slot, std::string_view name) {
  binding_.PutKernelString(name);
  return SlotOp(binding_, MenuCode::kCreateSlot, slot);
}

bool SlotCalls::DeleteSlot(SlotId slot) { return SlotOp(binding_, MenuCode::kDeleteSlot, slot); }

std::optional<Slot> SlotCalls::FindSlot(SlotId slot) {
  if (!SlotOp(binding_, MenuCode::kFindSlot, slot)) return std::nullopt;
  return Slot{binding_.GetKernelString(), binding_.event().item};
}

bool SlotCalls::PutSlotElement(SlotId slot, const SlotElement& element, int position) {
  const auto& [flag, a, b, c, d] = element;
  return SlotOp(binding_, MenuCode::kPutSlotElement, slot, position, flag, a, b, c, d);
}

bool SlotCalls::SetSlotElement(SlotId slot, int position, int c, int d) {
  return SlotOp(binding_, MenuCode::kSlotOp6, slot, position, c, d);
}

bool SlotCalls::DeleteSlotElement(SlotId slot, int position) {
  return SlotOp(binding_, MenuCode::kSlotOp7, slot, position);
}

std::optional<SlotElement> SlotCalls::GetSlotElement(SlotId slot, int position) {
  if (!SlotOp(binding_, MenuCode::kGetSlotElement, slot, position)) return std::nullopt;
  return ElementIn(binding_.event());
}

std::vector<SlotElement> SlotCalls::SlotElements(SlotId slot) {
  std::vector<SlotElement> elements;
  for (int position = 1; const auto element = GetSlotElement(slot, position); ++position) {
    elements.push_back(*element);
  }
  return elements;
}

// A start behind the last possible element must not wrap round to the first.
std::optional<int> SlotCalls::FindSlotElementByC(SlotId slot, int start, int c) {
  if (!FitsWord(start) || !SlotOp(binding_, MenuCode::kSlotOp2, slot, start, c)) {
    return std::nullopt;
  }
  return binding_.event().item;
}

std::optional<int> SlotCalls::FindSlotElement(SlotId slot, int start, int c, int d) {
  if (!FitsWord(start) || !SlotOp(binding_, MenuCode::kSlotOp12, slot, start, c, d)) {
    return std::nullopt;
  }
  return binding_.event().item;
}

void SlotCalls::CreateWorkList(WorkListId list) {
  WorkListOp(binding_, DisplaySettingCode::kCreateWorkList, list);
}

bool SlotCalls::DeleteWorkList(WorkListId list) {
  return WorkListOp(binding_, DisplaySettingCode::kDeleteWorkList, list);
}

bool SlotCalls::InsertWorkElement(WorkListId list, const SlotElement& element, int position) {
  const auto& [flag, a, b, c, d] = element;
  return WorkListOp(binding_, DisplaySettingCode::kInsertWorkElement, list, position, flag, a, b, c,
                    d);
}

bool SlotCalls::SetWorkElement(WorkListId list, int position, int c, int d) {
  return WorkListOp(binding_, DisplaySettingCode::kSetWorkElement, list, position, c, d);
}

bool SlotCalls::DeleteWorkElement(WorkListId list, int position) {
  return WorkListOp(binding_, DisplaySettingCode::kDeleteWorkElement, list, position);
}

std::optional<SlotElement> SlotCalls::GetWorkElement(WorkListId list, int position) {
  if (!WorkListOp(binding_, DisplaySettingCode::kGetWorkElement, list, position))
    return std::nullopt;
  return ElementIn(binding_.event());
}

std::optional<int> SlotCalls::FindWorkElement(WorkListId list, int start, int c, int d) {
  if (!FitsWord(start) ||
      !WorkListOp(binding_, DisplaySettingCode::kFindWorkElement, list, start, c, d)) {
    return std::nullopt;
  }
  return binding_.event().item;
}

}  // namespace etchwork
