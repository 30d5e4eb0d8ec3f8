// One running suite: the PC, the resident kernel on it, and the loader. All but the front end.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/frontends/script/script_frontend.h"
#include "host/services/host_kernel.h"
#include "platform/drives.h"
#include "platform/system_clock.h"
#include "suite/loader.h"
#include "suite/program_table.h"

namespace etchwork {

struct Equipment {
  std::filesystem::path home;  // Drive C:, already furnished.
  PortPaths ports;
  ProgramTable programs = AllPrograms();
  int extended_kilobytes = ExtendedMemory::kDefaultKilobytes;
  Clock* clock = nullptr;  // In place of the computer's.
};

class Suite : private Speaker {
 public:
  explicit Suite(Equipment equipment);

  // Before the first program: opens the board at a DOS path and makes its directory the data
  // directory. Gives the reason when it cannot.
  [[nodiscard]] std::optional<std::string> OpenBoard(std::string_view path);

  // Both run until the host ends. The front end has attached itself to `state()`.
  void Run(host::Frontend& frontend, std::string_view first_program);
  void RunScript(host::script::ScriptFrontend& script, std::string_view first_program);

  // Why the aperture table named in the selection could not be loaded at the start, if it could
  // not.
  const std::optional<std::string>& unread_aperture_table() const { return unread_table_; }

  Drives& drives() { return drives_; }
  Machine& machine() { return machine_; }
  host::KernelState& state() { return state_; }
  const Loader& loader() const { return loader_; }

 private:
  void Tone(Sound sound) override;
  void Pause(int milliseconds);

  Drives drives_;
  TextScreen screen_;
  SystemClock system_clock_;
  ExtendedMemory extended_memory_;
  host::KernelState state_{drives_, screen_};
  host::HostKernel kernel_{state_};
  Loader loader_;
  Machine machine_;
  host::Frontend* frontend_ = nullptr;  // While it runs.
  std::optional<std::string> unread_table_;
};

}  // namespace etchwork
