/*
 * Forwards calls to the kernel with the onlooker's own registers and pen swapped into the shared
 * state, and swaps the program's back afterwards. The Register methods change only the onlooker's
 * set, which takes effect at the next forwarded call.
 */
#include "support/onlooker.h"

#include <utility>

namespace etchwork {

class Onlooker::Turn {
 public:
  explicit Turn(Onlooker& onlooker) : onlooker_(onlooker) { onlooker_.SwapWithProgram(); }
  ~Turn() { onlooker_.SwapWithProgram(); }

 private:
  Onlooker& onlooker_;
};

EventResult* Onlooker::RegisterEventResult(EventResult* variables) {
  return std::exchange(registers_.event, variables);
}

RecordResult* Onlooker::RegisterRecordResult(RecordResult* variables) {
  return std::exchange(registers_.record, variables);
}

Word* Onlooker::RegisterFunctionKey(Word* variable) {
  return std::exchange(registers_.function_key, variable);
}

void Onlooker::PutKernelString(std::string_view text) {
  const Turn turn(*this);
  kernel_.PutKernelString(text);
}

std::size_t Onlooker::GetKernelString(std::span<char> receiver) {
  const Turn turn(*this);
  // The result is ready before the Turn's destructor swaps back.
  return kernel_.GetKernelString(receiver);
}

Word Onlooker::CallByValue(Service service, std::span<const Word> arguments) {
  const Turn turn(*this);
  return kernel_.CallByValue(service, arguments);
}

void Onlooker::CallByReference(Service service, std::span<Word* const> arguments) {
  const Turn turn(*this);
  kernel_.CallByReference(service, arguments);
}

// It is its own inverse, so Turn calls it at both ends. A Turn within a Turn would bring the
// program's values back too early.
void Onlooker::SwapWithProgram() {
  std::swap(registers_, state_.registers);
  state_.picture.SetPen(std::exchange(pen_, state_.picture.pen()));
}

}  // namespace etchwork
