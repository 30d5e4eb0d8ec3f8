// A program's attachment to the resident kernel: its registered variables and its way in.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kernel/arguments.h"
#include "kernel/resident_kernel.h"

namespace etchwork {

// Registers its variables for as long as it lives. The two calling conventions, KernelStub and
// KernelGateway, derive from it; the typed calls are written on top of it, once for both.
class Binding {
 public:
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  virtual ~Binding();

  // Calls a service that writes `Status`; true when that is 0.
  template <typename... Values>
  bool Call(Service service, const Values&... values) {
    Ask(service, values...);
    return event_.status == 0;
  }

  // Calls a service and gives its answer: the parameter that was asked for, or else the status.
  template <typename... Values>
  Word Ask(Service service, const Values&... values) {
    return Enter(service, Arguments(values...).words());
  }

  void PutKernelString(std::string_view text) { resident_.PutKernelString(text); }
  std::string GetKernelString();

  const EventResult& event() const { return event_; }
  const RecordResult& record() const { return record_; }
  Word& function_key() { return function_key_; }

 protected:
  explicit Binding(ResidentKernel& resident);

  ResidentKernel& resident() { return resident_; }

 private:
  virtual Word Enter(Service service, std::span<const Word> arguments) = 0;

  ResidentKernel& resident_;
  EventResult event_;
  Word function_key_ = 0;
  RecordResult record_{event_.status};

  // Those of a program that was interrupted, as by the question before the window closes.
  EventResult* earlier_event_;
  Word* earlier_function_key_;
  RecordResult* earlier_record_;
};

// What the families of typed calls have in common.
class CallFamily {
 public:
  explicit CallFamily(Binding& binding) : binding_(binding) {}

 protected:
  Binding& binding_;
};

}  // namespace etchwork
