/*
 * Paints the start menu as a framed table: the title, what is in memory, then the fields that can
 * be clicked. The parts share a row counter that only moves down, so they have to be called in
 * that order. Each row is drawn as an empty piece of frame first, and its texts are then printed
 * over it.
 */
#include "host/launchers/start_screen.h"

#include "modules/board_name.h"
#include "modules/units.h"
#include "platform/text.h"

namespace etchwork::host {
namespace {

constexpr Colours kFrameColours{kLightCyan, kBlue};
constexpr Colours kQuietColours{kLightGrey, kBlue};
constexpr Colours kNameplateColours{kBlue, kLightCyan};

// Screen columns, with the edges and the divider counted as part of the frame.
constexpr int kLeftEdge = 2;
constexpr int kDivider = 14;
constexpr int kRightEdge = 79;
constexpr int kHeadingColumn = 4;
constexpr int kLabelColumn = 15;
constexpr int kLabelWidth = 19;
constexpr int kExplanationColumn = 35;

// A row of the frame is made of five characters: left edge, filling, divider, filling, right edge.
constexpr std::string_view kTopRow = "╔═══╗";
constexpr std::string_view kTitleRow = "║   ║";
constexpr std::string_view kUnderTitleRow = "╠═╤═╣";
constexpr std::string_view kTableRow = "║ │ ║";
constexpr std::string_view kUnderStateRow = "╠═╪═╣";
constexpr std::string_view kBetweenGroupsRow = "╟─┼─╢";
constexpr std::string_view kBottomRow = "╚═╧═╝";

// Only a count of 1 goes without the "s": "0 parts", "1 part", "2 parts".
std::string Counted(std::size_t count, std::string_view noun) {
  return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

// `4.000 x 3.000 inch, 25 parts, 52 nets`
std::string BoardSummary(Kernel& kernel, const Box& outline) {
  const Units units = UnitsSetup(kernel);
  // Inches are shown to three decimals, the other unit to one.
  const int decimals = units.inches ? 3 : 1;
  return FormatNumber(units.Shown(outline.Width()), decimals) + " x " +
         FormatNumber(units.Shown(outline.Height()), decimals) + " " + std::string(units.Name()) +
         ", " + Counted(kernel.Components().ToVector().size(), "part") + ", " +
         Counted(kernel.Nets().ToVector().size(), "net");
}

// Paints the screen from the top down.
class StartScreen {
 public:
  explicit StartScreen(Frame& frame) : frame_(frame), kernel_(frame.kernel) {}

  void ShowTitle() {
    const std::string title = kernel_.GetSystemString(SystemString::kTitle);
    AddRow(kTopRow);
    AddRow(kTitleRow);
    Print(kHeadingColumn, "  E T C H W O R K  ", kNameplateColours);
    Print(kExplanationColumn, title, kTitleColours);
    AddRow(kUnderTitleRow);
  }

  void ShowState() {
    const BoardName board = ReadBoardName(kernel_);
    AddStateRow("In memory", board.outline ? GetFirstPageName(kernel_) : "no board");
    if (board.outline) {
      Print(kExplanationColumn, BoardSummary(kernel_, board.outline->box), kQuietColours);
    } else {
      // Without a board the two state rows carry one hint between them, which starts here and goes
      // on beside the directory.
      Print(kExplanationColumn, "To begin: Board editor, ASCII file, Load", kQuietColours);
    }
    AddStateRow("Directory", kernel_.GetSystemString(SystemString::kDataDirectory));
    if (!board.outline) {
      Print(kExplanationColumn, "then DEMO, or NEWBOARD for a new board", kQuietColours);
    }
    AddRow(kUnderStateRow);
  }

  void ShowFields(std::span<const StartField> fields) {
    for (const StartField& field : fields) {
      // A heading opens a group and gets a rule above it, except on the first field, where the
      // rule under the state is already drawn. Fields headed "A", "" and "B" get one rule, before
      // the third.
      if (!field.group.empty() && &field != &fields.front()) AddRow(kBetweenGroupsRow);
      AddRow(kTableRow);
      Print(kHeadingColumn, field.group, kFrameColours);
      // The label is padded to its full width. No field is made current here.
      frame_.fields.ShowHotField(field.id, FixedWidth(" " + field.label, kLabelWidth),
                                 {row_, kLabelColumn}, {.make_current = false});
      Print(kExplanationColumn, field.explanation, kQuietColours);
    }
    AddRow(kBottomRow);
    frame_.screen.PrintAt({TextScreen::kRows, kHeadingColumn},
                          "Click a field, or use the arrow keys and Enter", {kCyan, kBlue});
  }

 private:
  void AddRow(std::string_view pattern) {
    // The box characters take several bytes each in UTF-8, so the pattern is converted to one byte
    // per character before it is indexed.
    const std::string pieces = FromUtf8(pattern);
    // The fillings are 14 - 2 - 1 = 11 and 79 - 14 - 1 = 64 characters, which with the three lines
    // makes 78, from column 2 to 79.
    const std::string line = pieces[0] + Repeated(pieces[1], kDivider - kLeftEdge - 1) + pieces[2] +
                             Repeated(pieces[3], kRightEdge - kDivider - 1) + pieces[4];
    frame_.screen.PrintAt({++row_, kLeftEdge}, line, kFrameColours);
  }

  void AddStateRow(std::string_view heading, std::string_view value) {
    AddRow(kTableRow);
    Print(kHeadingColumn, heading, kFrameColours);
    // One column further in, to line up with the field labels, which start with a blank.
    Print(kLabelColumn + 1, value, kTitleColours);
  }

  void Print(int column, std::string_view text, Colours colours) {
    // Cut short of the right edge: a text at column 35 has 44 characters and ends at column 78.
    frame_.screen.PrintAt({row_, column}, FirstCharacters(text, kRightEdge - column), colours);
  }

  Frame& frame_;
  Kernel& kernel_;
  // The row drawn last. It is 0 until the first AddRow, which has to come before any Print.
  int row_ = 0;
};

}  // namespace

void ShowStartScreen(Frame& frame, std::span<const StartField> fields) {
  frame.LeaveGraphics();
  // Fields left by an earlier screen would otherwise still be there beside the new ones.
  frame.fields.ClearHotFields();

  StartScreen screen(frame);
  screen.ShowTitle();
  screen.ShowState();
  screen.ShowFields(fields);
}

}  // namespace etchwork::host
