/*
 * Small printing routines for full text screens: PrintIn goes on from where the cursor stands, and
 * AskOnScreen changes the screen's colour only for as long as it asks.
 */
#include "postprocess/frame/text_pieces.h"

#include "platform/text.h"

namespace etchwork::postprocess {

void ShowSuiteTitle(Frame& frame) {
  const std::string title = frame.kernel.GetSystemString(SystemString::kTitle);
  frame.fields.ClearScreen();
  // The title is brought to the full width, so that the cyan bar crosses the whole row.
  frame.screen.PrintAt({1, 1}, FixedWidth(title, TextScreen::kColumns), {kWhite, kCyan});
}

void PrintIn(TextScreen& screen, Colours colours, std::string_view text) {
  screen.PrintAt({screen.CursorRow(), screen.CursorColumn()}, text, colours);
}

Answer AskOnScreen(Frame& frame, TextPosition at, std::string_view prompt) {
  frame.screen.PrintAt(at, Blanks(TextScreen::kColumns - at.column), kTextColours);
  frame.screen.SetColour(kTitleColours);
  frame.screen.PrintAt(at, prompt);
  Answer answer{InputLine(frame.keyboard, frame.screen)};
  frame.screen.SetColour(kTextColours);
  return answer;
}

}  // namespace etchwork::postprocess
