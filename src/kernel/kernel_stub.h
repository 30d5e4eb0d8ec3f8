// The way into the kernel of the router and the placers: arguments by value.
#pragma once

#include "kernel/binding.h"

namespace etchwork {

class KernelStub final : public Binding {
 public:
  explicit KernelStub(ResidentKernel& resident) : Binding(resident) {}

 private:
  Word Enter(Service service, std::span<const Word> arguments) override {
    return resident().CallByValue(service, arguments);
  }
};

}  // namespace etchwork
