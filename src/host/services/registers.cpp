#include "host/services/registers.h"

#include <memory>
#include <utility>

namespace etchwork::host {

SavedRegisters::SavedRegisters(Registers& registers)
    : registers_(registers), text_(registers.text) {
  if (registers.event) event_ = *registers.event;
  if (registers.record) record_.emplace(*registers.record);
}

SavedRegisters::~SavedRegisters() {
  registers_.text = std::move(text_);
  if (event_) *registers_.event = *event_;

  // A record cannot be assigned, as it refers to the event's `Status`.
  if (record_) std::construct_at(registers_.record, *record_);
}

}  // namespace etchwork::host
