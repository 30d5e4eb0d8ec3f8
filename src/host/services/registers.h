// Where calls leave their results: the text buffer and the variables that the program registered.
#pragma once

#include <optional>
#include <string>

#include "kernel/resident_kernel.h"

namespace etchwork::host {

struct Registers {
  std::string text;
  EventResult* event = nullptr;
  RecordResult* record = nullptr;
  Word* function_key = nullptr;
};

// Puts the text buffer and the results back as they were, so that whatever runs during its life
// does not disturb the call that it interrupts. FunctionKey stays as a trap has set it.
class SavedRegisters {
 public:
  explicit SavedRegisters(Registers& registers);
  SavedRegisters(const SavedRegisters&) = delete;
  SavedRegisters& operator=(const SavedRegisters&) = delete;
  ~SavedRegisters();

 private:
  Registers& registers_;
  std::string text_;
  std::optional<EventResult> event_;
  std::optional<RecordResult> record_;
};

}  // namespace etchwork::host
