/*
 * Lists the pads of a symbol on the text screen, ten to a page, in units that the user picks
 * beforehand. AskListUnits leaves graphics, serves the unit screen and returns the table settings,
 * or nothing on a cancel. ShowPages then works through the pads until one is missing or the user
 * stops. ShowPadList enters graphics again in either case; another caller of AskListUnits has to
 * see to that itself.
 */
#include "library/hub/pad_list.h"

#include "modules/units.h"

namespace etchwork::library::hub {
namespace {

// WaitHotField gives these numbers back, so they must differ from one another.
enum Field {
  kContinue = 1,
  kCancel = 2,
  kCoordinatesInMillimetres = 100,
  kCoordinatesInInches = 101,
  kSizesInMillimetres = 200,
  kSizesInInches = 201,
};

constexpr int kCoordinatesRow = 5;
constexpr int kSizesRow = 10;
constexpr int kQuestionColumn = 5;
constexpr int kInchesColumn = 50;
constexpr int kMillimetresColumn = 60;
constexpr TextPosition kContinuePosition{15, 20};
constexpr TextPosition kCancelPosition{15, 50};
constexpr TextPosition kModePosition{20, 10};

constexpr int kFirstPadRow = 4;
constexpr int kRowsOfPad = 2;
constexpr int kPadsOnPage = 10;
// 4 + 10 * 2 = 24, the row right below the second row of the last pad.
constexpr int kAnswerRow = kFirstPadRow + kPadsOnPage * kRowsOfPad;
constexpr Colours kShapeColours{kLightGrey, kBlack};

std::string UnitLabel(bool inches) { return inches ? " <inch> " : " < mm > "; }

void ShowUnitChoice(Frame& frame, int row, std::string_view question, Field inches,
                    Field millimetres) {
  frame.screen.PrintAt({row, kQuestionColumn}, question, kTextColours);
  frame.fields.ShowHotField(inches, UnitLabel(true), {row, kInchesColumn});
  frame.fields.ShowHotField(millimetres, UnitLabel(false), {row, kMillimetresColumn});
}

void ShowUnitScreen(Hub& hub, std::string_view subject) {
  Frame& frame = hub.frame;
  frame.LeaveGraphics();
  frame.fields.ClearScreen();
  frame.screen.PrintAt({}, std::string(subject) + " - define display mode: ", kTitleColours);
  ShowUnitChoice(frame, kCoordinatesRow,
                 "Pad/Entry coordinates displayed in: ", kCoordinatesInInches,
                 kCoordinatesInMillimetres);
  // Schematic pads are listed without sizes, so there is no unit to choose.
  if (!hub.schematic) {
    ShowUnitChoice(frame, kSizesRow, "Pad sizes displayed in: ", kSizesInInches,
                   kSizesInMillimetres);
  }
  frame.fields.ShowHotField(kCancel, " Cancel   ", kCancelPosition);
  frame.fields.ShowHotField(kContinue, " Continue ", kContinuePosition);
}

void ShowMode(TextScreen& screen, const PadTable& table) {
  screen.PrintAt(kModePosition, " Current mode: ", kBannerColours);
  screen.Print("   Coordinates: " + UnitLabel(table.coordinates_in_inches));
  if (!table.schematic) screen.Print("   Sizes: " + UnitLabel(table.sizes_in_inches));
}

// True when the page is full.
bool ShowPage(Hub& hub, const PadTable& table, const Symbol& symbol, int first_pad) {
  TextScreen& screen = hub.frame.screen;
  hub.frame.fields.ClearScreen();
  screen.PrintAt({1, 1}, SymbolTitle(symbol), kTitleColours);
  screen.PrintAt({2, 1}, table.Header(), kTitleColours);

  for (int place = 0; place < kPadsOnPage; ++place) {
    const auto pad = hub.kernel.GetSymbolEntry(symbol.id, first_pad + place);
    // The first number without an entry ends the list. With 23 pads the pages start at 1, 11 and
    // 21, and the last stops at place 3.
    if (!pad) return false;

    // Place 3 gets rows 10 and 11.
    const int row = kFirstPadRow + place * kRowsOfPad;
    screen.PrintAt({row, 1}, table.Line(*pad));
    if (table.schematic) continue;
    screen.PrintAt({row + 1, 1}, kShapeLabel, kTitleColours);
    // Follows the label directly, wherever that left the cursor.
    screen.PrintAt({row + 1, screen.CursorColumn()}, ShapeWords(*pad), kShapeColours);
  }
  return true;
}

void ShowPages(Hub& hub, const PadTable& table, const Symbol& symbol) {
  Frame& frame = hub.frame;
  // A full page is followed by another even when no pad is left: ten pads give a second page with
  // the headings alone.
  for (int first_pad = 1; ShowPage(hub, table, symbol, first_pad); first_pad += kPadsOnPage) {
    frame.screen.Locate({kAnswerRow, 1});
    if (!frame.fields.AskContinueCancel()) break;
  }
  // Reached after the last page and after a cancel alike.
  frame.fields.ClearRow(kAnswerRow);
  frame.fields.WaitContinue();
}

}  // namespace

std::optional<PadTable> AskListUnits(Hub& hub, std::string_view subject) {
  // Sizes start in the units of the setup; coordinates start as PadTable has them.
  PadTable table{.schematic = hub.schematic, .sizes_in_inches = UnitsSetup(hub.kernel).inches};
  ShowUnitScreen(hub, subject);
  for (;;) {
    ShowMode(hub.frame.screen, table);
    switch (const int field = hub.frame.fields.WaitHotField().id) {
      case kContinue:
        return table;
      case kCancel:
        return std::nullopt;
      case kCoordinatesInInches:
      case kCoordinatesInMillimetres:
        table.coordinates_in_inches = field == kCoordinatesInInches;
        break;
      default:
        // Only the two size fields are left here, and they are shown for layout alone.
        table.sizes_in_inches = field == kSizesInInches;
    }
  }
}

void ShowPadList(Hub& hub, const Symbol& symbol) {
  if (const auto table = AskListUnits(hub, SymbolTitle(symbol))) ShowPages(hub, *table, symbol);
  hub.frame.EnterGraphics();
}

}  // namespace etchwork::library::hub
