/*
 * Shows a strategy as a table of hot fields and changes the caller's strategy in place, cell by
 * cell. The list of columns drives drawing, hot fields and clicks alike: a picked field is split
 * into a line and a column, the column's kind chooses the action, and its setting's member pointer
 * says which parameter is meant. A click on a parameter repaints its own cell, one on a type its
 * row, and one on the nets the whole screen. Changes go straight into the strategy, so there is
 * nothing to hand back or undo on leaving.
 */
#include "router/strategy/strategy_editor.h"

#include <string>

#include "platform/text.h"
#include "router/screens/parameter_dialog.h"

namespace etchwork::router {
namespace {

// The hot field of a cell is its line's number, from 1, times 100 plus the index of its column.
constexpr int kFieldsOfLine = 100;
constexpr int kReturnField = -1000;

constexpr int kRowsAboveLines = 4;
constexpr TextPosition kReturnAt{24, 2};
constexpr TextPosition kPromptAt{24, 20};
constexpr int kPromptWidth = 40;
constexpr int kCostDigits = 3;
constexpr int kDeviationDigits = 4;

constexpr Colours kBackground{kYellow, kBlue};
constexpr Colours kTitle{kWhite, kCyan};
constexpr Colours kHeading{kWhite, kRed};
constexpr Colours kType{kYellow, kMagenta};
constexpr Colours kClickedType{kYellow, kBlack};
constexpr Colours kNetsButton{kLightCyan, kGreen};
constexpr Colours kValue{kWhite, kGreen};
constexpr Colours kChangedValue{kWhite, kLightGrey};
constexpr Colours kPrompt{kLightGreen, kBlue};
constexpr Colours kAnswer{kLightCyan, kBlue};

enum class ColumnKind { kType, kNets, kSwitch, kCost, kDeviation };

// A column is as wide as its heading.
struct Column {
  int left;
  std::string_view heading;
  ColumnKind kind;
  // Left empty for the type and nets columns; CycleLineType skips them by its null member pointer.
  NumberSetting setting{};

  constexpr int Width() const { return static_cast<int>(heading.size()); }
};

// The prompt stays empty because a switch is toggled, not asked for. The range still matters:
// CycleLineType tests it.
constexpr NumberSetting Switch(int RouteParameters::*value) {
  return {value, "", RouteParameters::kOff, RouteParameters::kOn};
}

constexpr NumberSetting kViewings{&RouteParameters::viewings, "Cost of viewing (1 - 10) -> ", 1,
                                  10};
constexpr NumberSetting kDeviation{&RouteParameters::deviation, "Deviation (1 - 999) -> ", 1, 999};

constexpr Column kColumns[] = {
    {1, "   Type   ", ColumnKind::kType},
    {12, "Nets", ColumnKind::kNets},
    {17, "Memory", ColumnKind::kSwitch, Switch(&RouteParameters::memory)},
    {24, " Bend  ", ColumnKind::kCost, kBendCost},
    {32, " Wrong ", ColumnKind::kCost, kWrongDirectionCost},
    {40, "  Via  ", ColumnKind::kCost, kViaCost},
    {48, " View  ", ColumnKind::kCost, kViewings},
    {56, "Deviation", ColumnKind::kDeviation, kDeviation},
    {66, "Squeeze", ColumnKind::kSwitch, Switch(&RouteParameters::squeeze)},
    {74, "Indent", ColumnKind::kSwitch, Switch(&RouteParameters::indent)},
};

// A switch that has just been clicked shows as wide as the narrower switches, whatever its column.
constexpr std::string_view kToggledOn = "  ON  ";
constexpr std::string_view kToggledOff = " OFF  ";

// Indexed by LineType, so the order must match, and the size is the modulus in CycleLineType. Each
// name is as wide as the type column, so a new one paints over the old.
constexpr std::string_view kTypeNames[] = {"   None   ", "  Route   ", " Re-Route ",
                                           "Via Reduce", "  Smooth  ", "  Delete  "};

// What a parameter that is out of range becomes when the line's type is changed.
constexpr RouteParameters kRepairs{.memory = RouteParameters::kOn};

// The column must be an element of kColumns itself, not a copy, as its index comes from its
// address.
int FieldOf(int line, const Column& column) {
  return line * kFieldsOfLine + static_cast<int>(&column - kColumns);
}

TextPosition CellOf(int line, const Column& column) {
  return {line + kRowsAboveLines, column.left};
}

// In the middle of the column, or half a character to the left of it.
std::string ValueText(const Column& column, int value) {
  std::string text = std::to_string(value);
  if (column.kind == ColumnKind::kSwitch) text = value == RouteParameters::kOn ? "ON" : "OFF";
  // A value of 10 in a column of seven gets (7 - 2) / 2 = 2 blanks before it and three after,
  // which wipe out what stood there.
  const int margin = (column.Width() - static_cast<int>(text.size())) / 2;
  return FixedWidth(Blanks(margin) + text, column.Width());
}

// A deviation that has just been typed stands further left.
std::string TypedValueText(const Column& column, int value) {
  if (column.kind != ColumnKind::kDeviation) return ValueText(column, value);
  // Six characters cover enough of the nine: an older value within the range, such as 999 after
  // three blanks, ends at the sixth.
  return RightAligned(std::to_string(value), kDeviationDigits) + "  ";
}

void CycleLineType(StrategyLine& line) {
  for (const Column& column : kColumns) {
    const auto value = column.setting.value;
    // Repaired whatever the type, so that a line turning into Route shows values its settings
    // admit. Memory becomes on, the others get the defaults of RouteParameters.
    if (value && !column.setting.Admits(line.parameters.*value)) {
      line.parameters.*value = kRepairs.*value;
    }
  }
  // From Delete, (5 + 1) % 6 leads back to None. A number outside the enumeration is not advanced,
  // though the table shows it as None.
  if (line.type == LineType::kNone || line.HasNets()) {
    line.type = static_cast<LineType>((static_cast<int>(line.type) + 1) % std::size(kTypeNames));
  }
}

class StrategyEditor {
 public:
  StrategyEditor(Console& console, Strategy& strategy, std::string_view name)
      : console_(console), strategy_(strategy), name_(name) {}

  void Run() {
    DrawScreen();
    for (int id = WaitForHotField(kernel_); id != kReturnField; id = WaitForHotField(kernel_)) {
      Click(id / kFieldsOfLine, kColumns[id % kFieldsOfLine]);
    }
  }

 private:
  StrategyLine& Line(int number) { return strategy_[number - 1]; }

  void DrawScreen() {
    screen_.SetColour(kBackground);
    screen_.ClearScreen();
    screen_.PrintAt({1, 1}, " Strategy : " + name_ + " ", kTitle);
    for (const Column& column : kColumns) {
      if (column.kind == ColumnKind::kCost) screen_.PrintAt({2, column.left}, "Cost of", kHeading);
      screen_.PrintAt({3, column.left}, column.heading, kHeading);
    }

    // DrawScreen runs again after each visit to the nets, so the fields are cleared before being
    // defined anew. They must exist before DrawStrategyLine switches them on or off.
    kernel_.ClearHotFields();
    for (int line = 1; line <= kStrategyLines; ++line) {
      DefineStrategyLineFields(line);
      DrawStrategyLine(line, kType);
    }
    constexpr std::string_view kReturn = "Return";
    screen_.PrintAt(kReturnAt, kReturn);
    kernel_.DefineHotField({kReturnField, kReturn.size(), kReturnAt});
    kernel_.SetCurrentHotField(FieldOf(1, kColumns[0]));
  }

  void DefineStrategyLineFields(int line) {
    for (const Column& column : kColumns) {
      kernel_.DefineHotField({FieldOf(line, column), column.Width(), CellOf(line, column)});
    }
  }

  // A cell that the line's type has no use for is blank and cannot be picked.
  void DrawStrategyLine(int number, Colours type_colours) {
    const StrategyLine& line = Line(number);
    for (const Column& column : kColumns) {
      const TextPosition at = CellOf(number, column);
      bool is_used = true;
      if (column.kind == ColumnKind::kType) {
        // Keeps a type outside the enumeration from indexing past kTypeNames.
        const LineType shown = line.HasNets() ? line.type : LineType::kNone;
        screen_.PrintAt(at, kTypeNames[static_cast<int>(shown)], type_colours);
      } else if (column.kind == ColumnKind::kNets && line.HasNets()) {
        screen_.PrintAt(at, "Menu", kNetsButton);
      } else if (line.HasParameters()) {
        // The nets column can't get here with its null pointer: a type without nets has no
        // parameters either.
        screen_.PrintAt(at, ValueText(column, line.parameters.*column.setting.value), kValue);
      } else {
        screen_.PrintAt(at, Blanks(column.Width()), kBackground);
        is_used = false;
      }
      kernel_.EnableHotField(FieldOf(number, column), is_used);
    }
  }

  void Click(int line, const Column& column) {
    switch (column.kind) {
      case ColumnKind::kType:
        CycleLineType(Line(line));
        DrawStrategyLine(line, kClickedType);
        return console_.BeepClick();
      case ColumnKind::kNets:
        SelectLineNets(Line(line));
        return DrawScreen();
      case ColumnKind::kSwitch:
        return Toggle(line, column);
      case ColumnKind::kCost:
        return AskNumber(line, column, kCostDigits);
      case ColumnKind::kDeviation:
        return AskNumber(line, column, kDeviationDigits);
    }
  }

  void SelectLineNets(StrategyLine& line) {
    NameList list(kernel_, screen_);
    if (!list.LoadSortModule()) return console_.BeepError();
    ChooseNets(console_, list, NameList::PageSwitches::kNo, line.nets);
  }

  void Toggle(int line, const Column& column) {
    int& value = Line(line).parameters.*column.setting.value;
    // Anything but on turns on, so a value out of range is put right by the first click.
    value = value == RouteParameters::kOn ? RouteParameters::kOff : RouteParameters::kOn;
    const bool is_on = value == RouteParameters::kOn;
    screen_.PrintAt(CellOf(line, column), is_on ? kToggledOn : kToggledOff, kChangedValue);
    console_.BeepClick();
  }

  void AskNumber(int line, const Column& column, int digits) {
    const std::string answer = Prompt(column.setting.prompt, digits);
    if (answer.empty()) return console_.BeepClick();

    const std::optional<int> number = column.setting.Read(answer);
    if (!number) return console_.BeepError();

    Line(line).parameters.*column.setting.value = *number;
    screen_.PrintAt(CellOf(line, column), TypedValueText(column, *number), kChangedValue);
    console_.BeepDone();
  }

  // Unlike InputLine this starts no new line, which would scroll the table.
  std::string Prompt(std::string_view prompt, int longest) {
    std::string answer;
    screen_.ShowCursor(true);
    // The first round works on an empty key and draws the prompt before any waiting; from then on
    // each key is handled and shown before the next is read.
    for (Key key; key.character != kEnter; key = console_.keyboard().ReadKeyBlocking()) {
      if (key.character == kBackspace && !answer.empty()) answer.pop_back();
      // Control codes lie below the blank, so Backspace is not added after it has deleted.
      // Characters beyond the limit are dropped.
      if (key.Code() >= ' ' && std::ssize(answer) < longest) answer += key.character;

      // Fills the full width each time, which blots out a digit that Backspace removed.
      screen_.PrintAt(kPromptAt, FixedWidth(prompt, kPromptWidth), kPrompt);
      screen_.PrintAt({kPromptAt.row, kPromptAt.column + static_cast<int>(prompt.size())}, answer,
                      kAnswer);
    }
    screen_.ShowCursor(false);
    screen_.PrintAt(kPromptAt, Blanks(kPromptWidth), kBackground);
    return answer;
  }

  Console& console_;
  // Taken from console_, so these two must stay declared after it.
  Kernel& kernel_ = console_.kernel();
  TextScreen& screen_ = console_.screen();
  Strategy& strategy_;
  std::string name_;
};

}  // namespace

void EditStrategy(Console& console, Strategy& strategy, std::string_view name) {
  console.LeaveGraphics();
  StrategyEditor(console, strategy, name).Run();
  console.ReturnToGraphics(kStrategyMenu);
}

}  // namespace etchwork::router
