// The way into the kernel of the menu programs: arguments by reference, followed by their count.
#pragma once

#include "kernel/binding.h"

namespace etchwork {

class KernelGateway final : public Binding {
 public:
  explicit KernelGateway(ResidentKernel& resident) : Binding(resident) {}

 private:
  Word Enter(Service service, std::span<const Word> arguments) override;
};

}  // namespace etchwork
