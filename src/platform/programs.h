// How a program hands control on: by a chain, to a child, or by ending.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace etchwork {

// The one exception of the suite. It unwinds a program that is over; only the loader catches it.
struct ProgramExit {
  enum class Reason { kChain, kEnd, kHostEnds };

  Reason reason = Reason::kEnd;
  std::string next_program;  // Of a chain.
  int exit_code = 0;
};

// Names are trimmed, lose an ending ".EXE" and are compared without regard to case.
class Programs {
 public:
  virtual ~Programs() = default;

  // Replaces the running program. Returns only when there is no program of that name.
  [[nodiscard]] virtual Error Chain(std::string_view name) = 0;

  // Runs a program that shares nothing with this one but the drives; gives its exit code.
  virtual Result<int> RunChild(std::string_view name,
                               const std::vector<std::string>& arguments) = 0;
};

// Ends the running program without a chain. The board stays and the start menu comes up.
[[noreturn]] inline void End(int exit_code = 0) { throw ProgramExit{.exit_code = exit_code}; }

}  // namespace etchwork
