/*
 * Gives the router its sounds, its error prompt and its way back from text screens. The devices
 * are held by reference, so the machine must outlive the console.
 */
#include "router/screens/console.h"

namespace etchwork::router {

Console::Console(Machine& machine)
    : ScreenHelper(machine, Caller::kRouter),
      screen_(machine.screen),
      keyboard_(machine.keyboard),
      speaker_(machine.speaker) {}

void Console::BeepPick() { FallingTones(4000, 5); }
void Console::BeepClick() { FallingTones(10000, 5); }
void Console::BeepDone() { FallingTones(5000, 50); }
void Console::BeepError() { speaker_.Tone({4000, 500}); }

Key Console::WaitKey() {
  // In Complain this makes the user press a key after the message and its tone have been given.
  keyboard_.FlushKeys();
  return keyboard_.ReadKeyBlocking();
}

void Console::Complain(std::string_view message) {
  ShowMessage(message);
  BeepError();
  WaitKey();
  ClearMessage();
}

void Console::ReturnToGraphics(int menu) {
  EnterGraphics();
  kernel().OpenMenu(menu);
  RedrawView();
  ClearMessage();
}

// BeepPick, for example, gives 4000, 3000, 2000 and 1000 hertz. The highest tone must lie above
// 3000, or the last would not be positive.
void Console::FallingTones(int highest_hertz, int milliseconds_each) {
  constexpr int kTones = 4;
  constexpr int kFall = 1000;
  for (int tone = 0; tone < kTones; ++tone) {
    speaker_.Tone({highest_hertz - tone * kFall, milliseconds_each});
  }
}

}  // namespace etchwork::router
