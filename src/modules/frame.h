// What every menu program is built in: its attachment to the kernel, its function keys, its two
// screens, its menu set, and the ways in which it ends.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "kernel/kernel.h"
#include "kernel/machine.h"
#include "modules/dialogue.h"
#include "modules/field_dialogue.h"
#include "modules/kernel_gateway.h"

namespace etchwork {

constexpr unsigned KeySet(std::initializer_list<FunctionKey> keys) {
  unsigned set = 0;
  for (const FunctionKey key : keys) set |= 1U << key;
  return set;
}

inline constexpr unsigned kAllFunctionKeys =
    KeySet({kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10});

// A trapped key clicks and is left in Kernel::function_key.
struct FunctionKeyTraps {
  unsigned keys = 0;
  Sound click = kKeyClick;
  std::optional<Sound> f10_click;  // Where it differs.
};

// How one program's frame differs from another's. Each has these as a constant in its entry file.
struct ProgramOptions {
  std::string_view name;
  FunctionKeyTraps traps;
  DialogueOptions dialogue;
  bool answers_missing_module = false;  // Else a failed chain is a run-time error like any other.
  bool reports_place_first = false;     // Of a run-time error.
};

// Making one attaches the program (AttachKernel) and switches its traps on.
class Frame {
  KernelGateway gateway_;  // First, since the members below stand on it.

 public:
  Frame(Machine& machine, const ProgramOptions& options);
  ~Frame();

  std::string_view name() const { return options_.name; }

  void EnterGraphics();
  void LeaveGraphics();
  Point view_size() const { return view_size_; }  // Pixels; known once graphics were entered.

  // Loads the set unless it is loaded already, and tells whether it did. When a file is missing
  // the user is told and the program ends.
  bool LoadMenuFiles(std::string_view set);

  // The same for a program with an answer of its own: gives the message if the set cannot be had.
  std::optional<std::string> TryLoadMenuFiles(std::string_view set);

  // Puts the ordinary trap back, or none, after the program had a handler of its own on the key.
  void RestoreTrap(FunctionKey key);

  // What the program must do before every chain.
  void SetChainPrelude(std::function<void()> prelude) { chain_prelude_ = std::move(prelude); }
  void RunChainPrelude();

  [[noreturn]] void ChainProgram(std::string_view program);

  // Leaves this program's name in the return-program slot first.
  [[noreturn]] void ChainAndReturn(std::string_view program);

  // The general error trap. `place` is a number of the program's that names the failing step.
  [[noreturn]] void ReportRuntimeError(Error error, int place = 0);

  Kernel kernel;
  Dialogue dialogue;
  FieldDialogue fields;
  FileSystem& files;
  TextScreen& screen;
  Keyboard& keyboard;
  Speaker& speaker;
  Clock& clock;
  Programs& programs;

 private:
  bool IsMenuSetLoaded(std::string_view set);
  bool Traps(FunctionKey key) const { return (options_.traps.keys & KeySet({key})) != 0; }
  void FunctionKeyTrap(FunctionKey key);

  ProgramOptions options_;
  Point view_size_{1, 1};
  std::function<void()> chain_prelude_;
};

}  // namespace etchwork
