// The user of a placement program: the screen helper, with the placers' signal and refusals.
#pragma once

#include <string_view>

#include "kernel/screen_helper.h"

namespace etchwork::placement {

inline constexpr int kMainMenu = 0;

inline constexpr std::string_view kInteractivePlacer = "MURDANE1.exe";

class Console : public ScreenHelper {
 public:
  explicit Console(Machine& machine) : ScreenHelper(machine, Caller::kPlacer), machine_(machine) {}

  TextScreen& screen() { return machine_.screen; }
  Keyboard& keyboard() { return machine_.keyboard; }

  // The placers' one signal. It also acknowledges.
  void ErrorBeep();

  // Both show the message with the signal. The second holds it until a key is pressed.
  void Tell(std::string_view message);
  void Complain(std::string_view message);

  // Leaves the graphics screen first. Ends if there is no such program.
  [[noreturn]] void ChainTo(std::string_view program);

 private:
  Machine& machine_;
};

}  // namespace etchwork::placement
