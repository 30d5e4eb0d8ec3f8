// The table of programs: what a name stands for when a program chains to it or runs it as a child.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kernel/machine.h"

namespace etchwork {

namespace host {
struct KernelState;
}

using ProgramEntry = std::function<void(Machine&)>;

// A launcher belongs to the host, and may also reach the kernel's stores directly.
using LauncherEntry = std::function<void(Machine&, host::KernelState&)>;

// A child knows no kernel. It gets its arguments and gives its exit code.
using ChildEntry = std::function<int(FileSystem&, TextScreen&, const std::vector<std::string>&)>;

struct Program {
  std::string name;  // In capitals.
  std::variant<ProgramEntry, LauncherEntry, ChildEntry> entry;
};

using ProgramTable = std::vector<Program>;

inline constexpr std::string_view kStartMenu = "JOVANTIK";
inline constexpr std::string_view kBoardView = "LAYOUT";

ProgramTable AllPrograms();

}  // namespace etchwork
