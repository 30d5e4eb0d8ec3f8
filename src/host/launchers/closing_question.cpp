// The question before the window closes. A program is waiting under it, and finds its screen as it
// left it.

#include "host/launchers/board_keeper.h"
#include "host/launchers/launchers.h"
#include "host/services/kernel_state.h"

namespace etchwork::host {
namespace {

// After a failed save the user is to see why the window stays open.
bool MayClose(Frame& frame, KernelState& state, Prompter prompter) {
  if (BoardKeeper(frame, state, prompter).Guard()) return true;
  if (!prompter.told().empty()) prompter.AskKey(prompter.told() + ". Strike any key");
  return false;
}

bool AskOnMessageLine(Frame& frame, KernelState& state) {
  const std::string message = state.picture.message_line();
  const auto show = [&frame](std::string_view text) { frame.dialogue.ShowMessage(text); };
  const bool closes = MayClose(frame, state, Prompter(frame.keyboard, show));
  show(message);
  return closes;
}

bool AskOnTextScreen(Frame& frame, KernelState& state) {
  TextScreen& screen = frame.screen;
  const TextScreen before = screen;
  const bool closes = MayClose(frame, state, Prompter::OnTextScreen(frame.keyboard, screen));

  for (TextPosition at{kPromptRow, 1}; at.column < TextScreen::kColumns; ++at.column) {
    screen.PrintAt(at, before.TextAt(at, 1), before.CellAt(at).colours);
  }
  screen.Locate({before.CursorRow(), before.CursorColumn()});
  return closes;
}

}  // namespace

bool MayCloseWindow(Machine& machine, KernelState& state) {
  Frame frame(machine, {});
  return state.picture.graphics_shown() ? AskOnMessageLine(frame, state)
                                        : AskOnTextScreen(frame, state);
}

}  // namespace etchwork::host
