/*
 * Renders the visible screen as UTF-8 for reports and looks for texts on it, choosing graphics or
 * text by graphics_shown(). Searches compare the strings as the screen holds them, before any
 * conversion, so the text sought must be in the same encoding.
 */
#include "host/frontends/script/screen_text.h"

#include <algorithm>
#include <vector>

#include "platform/text.h"

namespace etchwork::host::script {
namespace {

constexpr std::size_t kLinesRemembered = 6;

bool Contains(std::string_view whole, std::string_view part) {
  return whole.find(part) != std::string_view::npos;
}

std::string RowOf(const TextScreen& screen, int row) {
  return screen.TextAt({row, 1}, TextScreen::kColumns);
}

std::string TextScreenText(const KernelState& state) {
  std::string text;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    text += ToUtf8(TrimmedRight(RowOf(state.text_screen, row))) + '\n';
  }
  // Drops the empty rows at the foot. On a blank screen the search gives npos, npos + 1 wraps to
  // 0, and only the final newline is left.
  text.erase(text.find_last_not_of('\n') + 1);
  return text + '\n';
}

// As in ` 12 * Inches`: the star marks the selected item, a plus a checked one.
std::string MenuLine(int item, const MenuRow& row) {
  const char* mark = row.selected ? " * " : row.checked ? " + " : "   ";
  const char* link = row.kind == ItemKind::kLink ? " >" : "";
  return RightAligned(std::to_string(item), 4) + mark + ToUtf8(row.caption) + link + '\n';
}

std::string GraphicsScreenText(const KernelState& state) {
  const MenuColumn column = state.menus.Column();
  std::string text =
      "menu " + std::to_string(state.menus.current()) + ": " + ToUtf8(column[0].caption) + '\n';
  for (int item = kLastItem; item >= 1; --item) {
    if (!column[item].caption.empty()) text += MenuLine(item, column[item]);
  }
  return text + "status line: " + ToUtf8(state.picture.status_line()) + '\n' +
         "message line: " + ToUtf8(state.picture.message_line()) + '\n';
}

}  // namespace

std::string ScreenText(const KernelState& state) {
  return state.picture.graphics_shown() ? GraphicsScreenText(state) : TextScreenText(state);
}

bool IsOnScreen(const KernelState& state, std::string_view text) {
  std::vector<std::string> lines;
  if (state.picture.graphics_shown()) {
    lines = {state.picture.message_line(), state.picture.status_line()};
    for (const MenuRow& row : state.menus.Column()) lines.push_back(row.caption);
  } else {
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      lines.push_back(RowOf(state.text_screen, row));
    }
  }
  // Each line is searched by itself, so a text that runs on from one row into the next is not
  // found.
  return std::ranges::any_of(lines, [&](const std::string& line) { return Contains(line, text); });
}

void Sightings::NoteLine(std::string_view line) {
  // A line already in texts_, even one that came through NoteRow, is not listed again. A seventh
  // new line pushes out the oldest.
  if (IsBlank(line) || !texts_.emplace(line).second) return;
  last_lines_.emplace_back(line);
  if (last_lines_.size() > kLinesRemembered) last_lines_.pop_front();
}

// Both must go together: a text left in texts_ would keep NoteLine from listing it the next time.
void Sightings::Clear() {
  texts_.clear();
  last_lines_.clear();
}

bool Sightings::Include(std::string_view text) const {
  return std::ranges::any_of(texts_, [&](const std::string& seen) { return Contains(seen, text); });
}

}  // namespace etchwork::host::script
