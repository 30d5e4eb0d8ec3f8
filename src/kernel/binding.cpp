/*
 * Registers a binding's three variables with the resident kernel, keeps the earlier ones and puts
 * them back at the end.
 */
#include "kernel/binding.h"

#include <array>

namespace etchwork {

Binding::Binding(ResidentKernel& resident)
    : resident_(resident),
      earlier_event_(resident.RegisterEventResult(&event_)),
      earlier_function_key_(resident.RegisterFunctionKey(&function_key_)),
      earlier_record_(resident.RegisterRecordResult(&record_)) {}

// Bindings must end newest first, or the variables of an ended one would be registered again.
Binding::~Binding() {
  resident_.RegisterEventResult(earlier_event_);
  resident_.RegisterFunctionKey(earlier_function_key_);
  resident_.RegisterRecordResult(earlier_record_);
}

std::string Binding::GetKernelString() {
  std::array<char, kTextBufferSize> receiver;
  return {receiver.data(), resident_.GetKernelString(receiver)};
}

}  // namespace etchwork
