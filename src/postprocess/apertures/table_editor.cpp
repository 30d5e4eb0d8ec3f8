/*
 * Runs a loop that draws a page of the aperture table, waits for the user to pick a hot field and
 * serves that pick, until Return is chosen. Buttons and table cells share one set of field ids, so
 * the id alone tells Serve whether to scroll, search, print, save or edit. The members first_size_
 * and current_field_ carry the view from one round to the next; scrolling and searching change
 * them and leave the drawing to the next ShowPage.
 */
#include "postprocess/apertures/table_editor.h"

#include <algorithm>
#include <tuple>

#include "platform/number_text.h"
#include "platform/text.h"
#include "postprocess/apertures/table_printout.h"
#include "postprocess/frame/aperture_sheet.h"
#include "postprocess/frame/inches.h"
#include "postprocess/frame/size_text.h"

namespace etchwork::postprocess {
namespace {

constexpr int kLeastDCode = 10;
constexpr int kGreatestDCode = 999;
// The length of the longest code, "D999*". It sets how much of a cell is blanked for typing and
// how far into the text ParseDCode accepts the asterisk.
constexpr int kCellWidth = 5;

constexpr int kPageRows = 10;
constexpr int kLastPageStart = kLargestAperture - kPageRows + 1;

constexpr Colours kCellColours{kWhite, kGreen};
constexpr Colours kTypingColours{kWhite, kCyan};
constexpr Colours kHintColours{kWhite, kMagenta};

constexpr TextPosition kHintPlace{20, 25};
constexpr TextPosition kFindCodePlace{20, 20};
constexpr TextPosition kFindSizePlace{21, 20};
constexpr TextPosition kSavePlace{22, 20};

constexpr std::string_view kPrintTitle = "Aperture Table file: ";

// These ids must stay clear of those that CellId gives out, since Serve takes an id without a case
// of its own for a table cell.
enum Button {
  kReturn = 1000,
  kPageDown,
  kPageUp,
  kScrollDown,
  kScrollUp,
  kPrintDefined,
  kPrintAll,
  kFindCode = 2000,
  kFindSize,
  kSave,
};

constexpr struct {
  Button id;
  std::string_view label;
  TextPosition at;
} kButtons[] = {
    {kFindCode, "Find D-code ", {20, 5}},    {kFindSize, "Find size   ", {21, 5}},
    {kSave, "Save .APT file", {22, 5}},      {kReturn, "Return", {23, 5}},
    {kPageDown, "Page down", {23, 14}},      {kPageUp, "Page up", {23, 25}},
    {kScrollDown, "Scroll down", {23, 34}},  {kScrollUp, "Scroll up", {23, 47}},
    {kPrintDefined, "Print def.", {23, 58}}, {kPrintAll, "Print all", {23, 70}},
};

struct CodeKind {
  ApertureColumn column;
  char letter;
  std::string_view title;
};

constexpr CodeKind kCodeKinds[] = {{ApertureColumn::kLine, 'L', " Line "},
                                   {ApertureColumn::kRoundFlash, 'R', " Round flash "},
                                   {ApertureColumn::kSquareFlash, 'S', " Square flash "}};

// The field of a cell has the size as its id, and this much more for each column.
constexpr int kIdsPerColumn = 300;

// Packs size and column into one number, which EditCell takes apart by division and remainder.
// Size 12 in a column of value 1 gives 312, and 312 / 300 is 1 with 12 left over. Sizes must stay
// below kIdsPerColumn for this.
int CellId(int size, ApertureColumn column) {
  return size + kIdsPerColumn * static_cast<int>(column);
}

class TableEditor {
 public:
  explicit TableEditor(Design& design)
      : design_(design), frame_(design.frame), kernel_(design.kernel), screen_(design.screen) {}

  void Run();

 private:
  void ShowPage();
  void Serve(const HotFieldEvent& pick);
  void Scroll(int sizes);
  void GoTo(int size, ApertureColumn column);
  void EditCell(const HotFieldEvent& pick);

  void FindCode();
  std::optional<int> AskCode();
  std::optional<CodeKind> AskKind();
  void FindSize();

  void Save();
  std::optional<std::string> AskNameToSave();
  std::optional<std::string> AskNewName();

  Design& design_;
  Frame& frame_;
  Kernel& kernel_;
  TextScreen& screen_;
  int first_size_ = 1;
  // Must name a field that the next ShowPage draws. The buttons are on each page, an edited cell
  // stays on its page, and GoTo moves the page along with the cell.
  int current_field_ = kPageDown;
};

void TableEditor::Run() {
  for (;;) {
    ShowPage();
    const HotFieldEvent pick = frame_.fields.WaitHotField();
    if (pick.id == kReturn) return;
    current_field_ = pick.id;
    Serve(pick);
  }
}

void TableEditor::ShowPage() {
  design_.ShowTableHeading("Update selected Aperture Table file: ");
  ShowTableFrame(screen_, design_.airgap);

  // Read anew for each drawing, so a code just changed by EditCell shows up and a rejected entry
  // gives way to the old code.
  const ApertureTable table = GetApertureTable(kernel_);
  for (int line = 0; line < kPageRows; ++line) {
    const int row = kFirstApertureRow + line;
    const int size = first_size_ + line;
    // GoTo can put a size near the end on the top row, and then the rows below run past the table.
    // They are printed empty and get no hot field, so EditCell is not called for them.
    if (size > kLargestAperture) {
      screen_.PrintAt({row, 1}, EmptyTableLine());
      continue;
    }
    ShowApertureRow(screen_, row, size, table[size], design_.usage.uses[size]);
    for (const CodeKind& kind : kCodeKinds) {
      frame_.fields.ShowHotField(CellId(size, kind.column), DCodeCell(table[size].In(kind.column)),
                                 {row, CodeColumn(kind.column)}, {.colours = kCellColours});
    }
  }
  screen_.PrintAt({kFirstApertureRow + kPageRows, 1}, ClosingTableLine());

  for (const auto& [id, label, at] : kButtons) frame_.fields.ShowHotField(id, label, at);
  kernel_.SetCurrentHotField(current_field_);
}

void TableEditor::Serve(const HotFieldEvent& pick) {
  switch (pick.id) {
    case kPageDown:
      return Scroll(kPageRows);
    case kPageUp:
      return Scroll(-kPageRows);
    case kScrollDown:
      return Scroll(1);
    case kScrollUp:
      return Scroll(-1);
    case kPrintDefined:
      return PrintApertureTable(design_, kPrintTitle, PrintedSizes::kUsedOrDefined);
    case kPrintAll:
      return PrintApertureTable(design_, kPrintTitle, PrintedSizes::kAll);
    case kFindCode:
      return FindCode();
    case kFindSize:
      return FindSize();
    case kSave:
      return Save();
    default:
      return EditCell(pick);
  }
}

void TableEditor::Scroll(int sizes) {
  if (sizes > 0 && first_size_ > kLastPageStart) return;
  // Going up stops at size 1: a page up from 4 gives -6, which becomes 1.
  first_size_ = std::max(first_size_ + sizes, 1);
}

void TableEditor::GoTo(int size, ApertureColumn column) {
  first_size_ = size;
  current_field_ = CellId(size, column);
}

void TableEditor::EditCell(const HotFieldEvent& pick) {
  screen_.PrintAt(kHintPlace, " To delete D-CODE type <%><Enter> ", kHintColours);
  screen_.SetColour(kTypingColours);
  screen_.PrintAt(pick.at, Blanks(kCellWidth));
  screen_.Locate(pick.at);
  const std::string typed = InputLine(frame_.keyboard, screen_);

  // The test is whether there is a value, not whether it differs from zero. So % yields an
  // optional holding 0, which passes and clears the entry, while a failed parse yields none and
  // changes nothing.
  if (const auto d_code = typed == "%" ? 0 : ParseDCode(typed)) {
    const auto column = static_cast<ApertureColumn>(pick.id / kIdsPerColumn);
    kernel_.SetApertureEntry(pick.id % kIdsPerColumn, column, *d_code);
  }
}

void TableEditor::FindCode() {
  const auto d_code = AskCode();
  // An empty answer to either question ends the search without a message.
  const auto kind = d_code ? AskKind() : std::nullopt;
  if (!kind) return;

  if (const auto size = kernel_.FindApertureCode(*d_code, kind->column)) {
    return GoTo(*size, kind->column);
  }
  AskOnScreen(frame_, kFindCodePlace,
              "D-code: " + TrimmedRight(DCodeCell(*d_code)) + std::string(kind->title) +
                  " not found. <Enter> to continue");
}

std::optional<int> TableEditor::AskCode() {
  // The beep stands in the loop's step, so it sounds after a rejected answer but not before the
  // first question.
  for (;; frame_.speaker.Beep()) {
    const Answer answer =
        AskOnScreen(frame_, kFindCodePlace, "Type in D-code (from D10* to D999*) - ");
    if (answer.empty()) return std::nullopt;
    if (const auto d_code = ParseDCode(answer.text)) return d_code;
  }
}

std::optional<CodeKind> TableEditor::AskKind() {
  for (;; frame_.speaker.Beep()) {
    const Answer answer =
        AskOnScreen(frame_, kFindCodePlace, "Type <L>ine, <R>ound or <S>square - ");
    if (answer.empty()) return std::nullopt;
    const auto* kind = std::ranges::find(kCodeKinds, answer.First(), &CodeKind::letter);
    if (kind != std::end(kCodeKinds)) return *kind;
  }
}

void TableEditor::FindSize() {
  const std::string range =
      design_.units.inches ? "(from .001 to .255 inch) - " : "(from .025 to 6.477 mm) -";
  for (;; frame_.speaker.Beep()) {
    const Answer answer = AskOnScreen(frame_, kFindSizePlace, "Type in size " + range);
    if (answer.empty()) return;
    // In either unit the typed size ends up as whole mils, which are the row numbers of the table:
    // .012 inch becomes 12. A result below 1 is raised to 1, while one above the table is asked
    // for again.
    const int size = Round(TypedInches(design_.units, TextValue(answer.text)) * kMilsPerInch);
    if (size <= kLargestAperture) return GoTo(std::max(size, 1), ApertureColumn::kLine);
  }
}

void TableEditor::Save() {
  const auto name = AskNameToSave();
  if (!name) return;

  const auto written = WriteApertureTable(frame_.files, *name, GetApertureTable(kernel_));
  if (!written) {
    AskOnScreen(frame_, kSavePlace,
                "Err:" + NumberText(ErrorNumber(written.error())) + " writing file: " + *name +
                    ". <Enter> to cont.");
    return;
  }
  // The name is taken over once the table is written, so after a failed write the design still
  // refers to the table it had.
  design_.table_name = *name;
  std::ignore = WriteApertureSelection(kernel_, frame_.files, *name);
}

// Without a selected table there is nothing to overwrite, so a new name is asked for at once. An
// empty answer gives up the save.
std::optional<std::string> TableEditor::AskNameToSave() {
  if (design_.table_name == kNoTable) return AskNewName();
  for (;;) {
    const Answer answer =
        AskOnScreen(frame_, kSavePlace, "Overwrite selected file <Y/N><Enter> - ");
    if (answer.empty()) return std::nullopt;
    if (answer.IsYes()) return design_.table_name;
    if (ToUpper(answer.First()) == 'N') return AskNewName();
  }
}

std::optional<std::string> TableEditor::AskNewName() {
  Answer answer;
  for (;; frame_.speaker.Beep()) {
    answer = AskOnScreen(frame_, kSavePlace, "Type new Aperture Table file name - ");
    if (answer.text.size() <= kNameLength) break;
  }

  const std::string name = CutAtBlank(answer.text);
  if (name.empty()) return std::nullopt;
  if (!frame_.files.Exists(name + std::string(kApertureTableExtension))) return name;

  frame_.speaker.Beep();
  answer = AskOnScreen(frame_, kSavePlace, name + " exist - overwrite <Y/N><Enter> - ");
  return answer.IsYes() ? std::optional(name) : std::nullopt;
}

}  // namespace

// Cuts out the number between the D and the asterisk: in "D10*" the asterisk is at 3, and the two
// characters from position 1 are "10". In "D1000*" it is at 5, and the text is refused. A missing
// asterisk gives npos, which fails the same test. As the text starts with D, the asterisk is at 1
// or later and the subtraction cannot wrap.
std::optional<int> ParseDCode(std::string_view text) {
  const std::size_t asterisk = text.find('*');
  if (!text.starts_with('D') || asterisk >= kCellWidth) return std::nullopt;

  const std::string_view digits = text.substr(1, asterisk - 1);
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const int number = Round(TextValue(digits));
  if (number < kLeastDCode || number > kGreatestDCode) return std::nullopt;
  return number;
}

void EditApertureTable(Design& design) { TableEditor(design).Run(); }

}  // namespace etchwork::postprocess
