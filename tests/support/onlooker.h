// A second way into the kernel, beside a program that is waiting in the middle of a call.
#pragma once

#include "host/services/kernel_state.h"
#include "kernel/resident_kernel.h"

namespace etchwork {

// It has a text buffer, result variables and a pen of its own, which take the place of the
// program's for the length of each call.
class Onlooker final : public ResidentKernel {
 public:
  Onlooker(ResidentKernel& kernel, host::KernelState& state) : kernel_(kernel), state_(state) {}

  EventResult* RegisterEventResult(EventResult* variables) override;
  RecordResult* RegisterRecordResult(RecordResult* variables) override;
  Word* RegisterFunctionKey(Word* variable) override;
  void PutKernelString(std::string_view text) override;
  std::size_t GetKernelString(std::span<char> receiver) override;
  Word CallByValue(Service service, std::span<const Word> arguments) override;
  void CallByReference(Service service, std::span<Word* const> arguments) override;

 private:
  class Turn;

  void SwapWithProgram();

  ResidentKernel& kernel_;
  host::KernelState& state_;
  host::Registers registers_;
  Pen pen_ = Pen::kDraw;
};

}  // namespace etchwork
