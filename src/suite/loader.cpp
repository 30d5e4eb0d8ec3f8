#include "suite/loader.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/text.h"

namespace etchwork {
namespace {

using Reason = ProgramExit::Reason;

constexpr std::string_view kProgramExtension = ".EXE";
constexpr Colours kNoticeColours{kBlack, kLightGrey};

std::string ProgramName(std::string_view text) {
  std::string name = ToUpper(Trimmed(text));
  if (name.ends_with(kProgramExtension)) name.resize(name.size() - kProgramExtension.size());
  return TrimmedRight(name);
}

bool IsChild(const Program& program) { return std::holds_alternative<ChildEntry>(program.entry); }

}  // namespace

Loader::Loader(ProgramTable table, host::KernelState& state, host::HostKernel& kernel)
    : table_(std::move(table)), state_(state), kernel_(kernel) {}

void Loader::Run(Machine& machine, std::string_view first_program) {
  kernel_.BeginProgram();
  const Program* next = Find(first_program);
  while (next != nullptr && !IsChild(*next)) {
    const ProgramExit exit = RunProgram(machine, *next);

    // The traps go at once: they refer to the variables of a program that is no more.
    kernel_.BeginProgram();
    if (exit.reason == Reason::kHostEnds) return;
    if (exit.reason == Reason::kEnd && !WaitAtLastScreen(machine)) return;
    next = Find(exit.reason == Reason::kChain ? exit.next_program : kStartMenu);
  }
}

Error Loader::Chain(std::string_view name) {
  const Program* const target = Find(name);
  if (target == nullptr || IsChild(*target)) return Error::kFileNotFound;
  throw ProgramExit{.reason = Reason::kChain, .next_program = target->name};
}

Result<int> Loader::RunChild(std::string_view name, const std::vector<std::string>& arguments) {
  const Program* const child = Find(name);
  if (child == nullptr || !IsChild(*child)) return Error::kFileNotFound;

  try {
    return std::get<ChildEntry>(child->entry)(state_.files, state_.text_screen, arguments);
  } catch (const ProgramExit& exit) {
    if (exit.reason != Reason::kEnd) throw;
    return exit.exit_code;
  }
}

const Program* Loader::Find(std::string_view name) const {
  const auto found = std::ranges::find(table_, ProgramName(name), &Program::name);
  return found == table_.end() ? nullptr : &*found;
}

ProgramExit Loader::RunProgram(Machine& machine, const Program& program) {
  program_ = program.name;
  if (listener_) listener_(program_);
  kernel_.LearnFieldHelp(program_);

  try {
    if (const auto* const launcher = std::get_if<LauncherEntry>(&program.entry)) {
      (*launcher)(machine, state_);
    } else {
      std::get<ProgramEntry>(program.entry)(machine);
    }
  } catch (const ProgramExit& exit) {
    return exit;
  } catch (const std::exception& error) {
    internal_error_ = "Internal error in " + program_ + ": " + error.what();
    machine.screen.PrintLine(*internal_error_);
  }
  return {.reason = Reason::kEnd};
}

// Lets the user read a program's last words. False when the host ends meanwhile.
bool Loader::WaitAtLastScreen(Machine& machine) {
  state_.picture.ShowGraphics(false);
  const std::string notice = " " + program_ + " has ended. Strike any key for the start menu.";
  machine.screen.PrintAt({TextScreen::kRows, 1}, FixedWidth(notice, TextScreen::kColumns),
                         kNoticeColours);
  try {
    machine.keyboard.ReadKeyBlocking();
  } catch (const ProgramExit& exit) {
    return exit.reason != Reason::kHostEnds;
  }
  return true;
}

}  // namespace etchwork
