/*
 * Wires the drives, screen, clock, extended memory, kernel and loader into one machine, then lends
 * a front end to the loader for the length of a run. Construction also loads the selected aperture
 * table through a short-lived kernel, and a table that cannot be read leaves a message behind
 * instead of stopping the suite. Tones and clock pauses go to the front end that is running, and
 * are dropped when there is none.
 */
#include "suite/suite.h"

#include <utility>

#include "host/launchers/launchers.h"
#include "kernel/kernel.h"
#include "kernel/kernel_stub.h"
#include "modules/aperture_file.h"
#include "platform/number_text.h"

namespace etchwork {

Suite::Suite(Equipment equipment)
    : drives_(std::move(equipment.home), std::move(equipment.ports)),
      system_clock_([this](int milliseconds) { Pause(milliseconds); }),
      extended_memory_(equipment.extended_kilobytes),
      loader_(std::move(equipment.programs), state_, kernel_),
      machine_{.files = drives_,
               .screen = screen_,
               .keyboard = state_.input,
               .speaker = *this,
               .clock = equipment.clock != nullptr ? *equipment.clock : system_clock_,
               .extended_memory = extended_memory_,
               .programs = loader_,
               .resident_kernel = kernel_} {
  // The directory is looked up when the callback runs, so one that OpenBoard sets later is seen
  // too. The callback holds `this`, as do those of the clock and the keyboard, so the suite must
  // stay where it was built.
  drives_.ports().FollowDataDirectory(
      [this] { return state_.system_strings[SystemString::kDataDirectory]; });
  state_.input.AskBeforeClosing([this] {
    if (host::MayCloseWindow(machine_, state_)) host::EndHost();
  });

  KernelStub binding(kernel_);
  Kernel kernel(binding);
  if (const auto unread = LoadSelectedApertureTable(kernel, drives_)) {
    unread_table_ = "aperture table " + unread->name + " cannot be read, error" +
                    NumberText(ErrorNumber(unread->error)) + "; the suite starts without one";
  }
}

std::optional<std::string> Suite::OpenBoard(std::string_view path) {
  const PathPieces pieces = SplitPath(path);
  state_.system_strings[SystemString::kDataDirectory] = pieces.drive + pieces.directory;
  return host::OpenStartBoard(machine_, state_, path);
}

void Suite::Run(host::Frontend& frontend, std::string_view first_program) {
  frontend_ = &frontend;
  loader_.Run(machine_, first_program);
  frontend_ = nullptr;
}

void Suite::RunScript(host::script::ScriptFrontend& script, std::string_view first_program) {
  // The callback refers to `script`, so it is taken back once the run is over.
  loader_.Announce([&script](std::string_view program) { script.NoteProgram(program); });
  Run(script, first_program);
  loader_.Announce({});
  script.NoteHostEnded();
}

void Suite::Tone(Sound sound) {
  if (frontend_ != nullptr) frontend_->Tone(sound);
}

void Suite::Pause(int milliseconds) {
  if (frontend_ != nullptr) frontend_->Pause(milliseconds);
}

}  // namespace etchwork
