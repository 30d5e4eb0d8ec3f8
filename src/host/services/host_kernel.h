// The resident kernel's two entries: they check a call, hand it to its service and write `Status`.
#pragma once

#include "host/services/kernel_state.h"
#include "kernel/resident_kernel.h"

namespace etchwork::host {

class HostKernel final : public ResidentKernel {
 public:
  // Gives the empty board its defaults.
  explicit HostKernel(KernelState& state);

  // Clears away what must not outlive a program: its traps, hot fields, overlay and plot target.
  void BeginProgram();

  // Reads what the help line under the text screen is to say about the fields of the program that
  // starts now.
  void LearnFieldHelp(std::string_view program);

  EventResult* RegisterEventResult(EventResult* variables) override;
  RecordResult* RegisterRecordResult(RecordResult* variables) override;
  Word* RegisterFunctionKey(Word* variable) override;

  void PutKernelString(std::string_view text) override;
  std::size_t GetKernelString(std::span<char> receiver) override;

  Word CallByValue(Service service, std::span<const Word> arguments) override;
  void CallByReference(Service service, std::span<Word* const> arguments) override;

 private:
  EventResult& event() { return state_.registers.event ? *state_.registers.event : spare_event_; }
  RecordResult& record() {
    return state_.registers.record ? *state_.registers.record : spare_record_;
  }

  KernelState& state_;

  // They take the results of a caller that has registered nothing.
  EventResult spare_event_;
  RecordResult spare_record_{spare_event_.status};
};

}  // namespace etchwork::host
