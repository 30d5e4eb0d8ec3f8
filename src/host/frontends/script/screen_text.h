// A script's eyes: what the screen says now, and what it has said since the last action.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

#include "host/services/kernel_state.h"

namespace etchwork::host::script {

// The screen that is shown, as lines of UTF-8 text.
std::string ScreenText(const KernelState& state);

// In the menu column, on one of the two lines or on the text screen, whichever the user can see.
bool IsOnScreen(const KernelState& state, std::string_view text);

// Texts that may be gone again by the time the program waits.
class Sightings {
 public:
  void NoteLine(std::string_view line);
  void NoteRow(std::string row) { texts_.insert(std::move(row)); }
  void Clear();

  bool Include(std::string_view text) const;

  // The last few of the message and status lines, oldest first.
  const std::deque<std::string>& last_lines() const { return last_lines_; }

 private:
  std::unordered_set<std::string> texts_;
  std::deque<std::string> last_lines_;
};

}  // namespace etchwork::host::script
