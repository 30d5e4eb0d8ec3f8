// The loader loop: runs one program after another, as they chain, until the host ends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/services/host_kernel.h"
#include "suite/program_table.h"

namespace etchwork {

class Loader final : public Programs {
 public:
  // The first row with a name counts.
  Loader(ProgramTable table, host::KernelState& state, host::HostKernel& kernel);

  void Run(Machine& machine, std::string_view first_program);

  // `listener` is told the name of each program that starts.
  void Announce(std::function<void(std::string_view)> listener) { listener_ = std::move(listener); }

  // The program in control.
  const std::string& program() const { return program_; }

  // What the standard library last threw out of a program. That is a defect, but not one that may
  // cost the user the board.
  const std::optional<std::string>& internal_error() const { return internal_error_; }

  Error Chain(std::string_view name) override;
  Result<int> RunChild(std::string_view name, const std::vector<std::string>& arguments) override;

 private:
  const Program* Find(std::string_view name) const;
  ProgramExit RunProgram(Machine& machine, const Program& program);
  bool WaitAtLastScreen(Machine& machine);

  ProgramTable table_;
  host::KernelState& state_;
  host::HostKernel& kernel_;
  std::function<void(std::string_view)> listener_;
  std::string program_;
  std::optional<std::string> internal_error_;
};

}  // namespace etchwork
