/*
 * Signals to the user with falling tones and hands over to other programs.
 */
#include "placement/console.h"

namespace etchwork::placement {

void Console::ErrorBeep() {
  constexpr int kMillisecondsEach = 50;
  for (const int hertz : {3000, 2000, 1000, 500}) machine_.speaker.Tone({hertz, kMillisecondsEach});
}

void Console::Tell(std::string_view message) {
  ShowMessage(message);
  ErrorBeep();
}

void Console::Complain(std::string_view message) {
  // A key pressed earlier would dismiss the message at once.
  keyboard().FlushKeys();
  Tell(message);
  keyboard().ReadKeyBlocking();
  ClearMessage();
}

void Console::ChainTo(std::string_view program) {
  LeaveGraphics();
  static_cast<void>(machine_.programs.Chain(program));
  // Reached only if Chain returns.
  End();
}

}  // namespace etchwork::placement
