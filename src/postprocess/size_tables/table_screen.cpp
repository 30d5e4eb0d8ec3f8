/*
 * Runs a screen of editable values as a loop of draw, wait and act. Run clears the screen and the
 * actions, has the caller's function draw everything again, and then calls the action stored under
 * the id of the picked field. ShowValue and ShowSwitch draw a field and store its action, which
 * changes the caller's variable directly and raises the flag that changed() reports.
 */
#include "postprocess/size_tables/table_screen.h"

#include "platform/text.h"
#include "postprocess/frame/aperture_sheet.h"

namespace etchwork::postprocess {
namespace {

// Rules stand on rows 5 and 7 around it, which leaves row 8, kFirstTableRow, for the first values.
constexpr int kColumnHeadRow = 6;

constexpr Colours kOwnUnitColours{kWhite, kGreen};
constexpr Colours kOtherUnitColours{kWhite, kBlack};

}  // namespace

TableScreen::TableScreen(Frame& frame) : frame_(frame), units_(UnitsSetup(frame.kernel)) {}

void TableScreen::Run(const EndField& end, const std::function<void()>& show) {
  frame_.speaker.Tone(kHighKeyClick);
  // The end field is the current one at first, and after that the field picked last.
  for (int picked = end.id;;) {
    frame_.fields.ClearScreen();
    actions_.clear();
    show();
    frame_.fields.ShowHotField(end.id, end.label, end.at);
    frame_.kernel.SetCurrentHotField(picked);

    picked = frame_.fields.WaitHotField().id;
    if (picked == end.id) return;
    // A field that `show` puts up needs an action here, since calling an empty std::function
    // throws.
    actions_[picked]();
  }
}

void TableScreen::ShowHeading(const TableHeading& heading) {
  int row = 0;
  for (const std::string_view line : heading.lines)
    screen().PrintAt({++row, 1}, line, kTitleColours);
  row = 0;
  for (const std::string_view line : heading.note) {
    screen().PrintAt({++row, heading.note_column}, line, kBannerColours);
  }

  const std::string rule = Repeated('-', TextScreen::kColumns - 1);
  screen().PrintAt({kColumnHeadRow - 1, 1}, rule);
  screen().PrintAt({kColumnHeadRow, 1}, heading.column_heads);
  screen().PrintAt({kColumnHeadRow + 1, 1}, rule);
}

void TableScreen::ShowRange(TextPosition at, std::string_view millimetres,
                            std::string_view inches) {
  screen().PrintAt(at, units_.inches ? inches : millimetres, kBannerColours);
}

void TableScreen::ShowDCode(TextPosition at, int size, ApertureColumn column) {
  // A size of 0 or less is not looked up and shows as None, like a size without a D code.
  const int d_code = size > 0 ? frame_.kernel.GetApertureEntry(size, column) : 0;
  screen().PrintAt(at, " " + (d_code != 0 ? DCodeCell(d_code) : "None ") + " ", kBannerColours);
}

void TableScreen::ShowValue(const ValueField& field, int& value, SizeRange range) {
  const ValueText& own = units_.inches ? field.inches : field.millimetres;
  const ValueText& other = units_.inches ? field.millimetres : field.inches;
  screen().PrintAt({field.row, other.column}, other.text,
                   field.warns ? kBannerColours : kOtherUnitColours);
  frame_.fields.ShowHotField(field.id, own.text, {field.row, own.column},
                             {.colours = field.warns ? kBannerColours : kOwnUnitColours});

  const TextPosition input{field.row, own.input_column};
  // The action refers to the caller's `value`, which must outlive the run of the screen; the
  // position and the range are copied.
  actions_[field.id] = [this, input, &value, range] { AskValue(input, value, range); };
}

void TableScreen::ShowSwitch(int id, std::string_view label, TextPosition at, int& bits, int bit) {
  frame_.fields.ShowHotField(id, label, at, {.colours = kOwnUnitColours});
  actions_[id] = [this, &bits, bit] {
    bits ^= bit;
    changed_ = true;
  };
}

void TableScreen::AskValue(TextPosition at, int& value, SizeRange range) {
  screen().PrintAt(at, "New:");
  const Answer answer{InputLine(frame_.keyboard, screen())};
  if (answer.empty()) return;

  // An answer that gives no size beeps and keeps the old value, while an empty one keeps it
  // silently.
  const auto size = TypedSize(units_, answer, range);
  if (!size) return frame_.speaker.Beep();
  value = *size;
  changed_ = true;
}

}  // namespace etchwork::postprocess
