/*
 * Runs the menu loop in which the sheet size is typed side by side or taken from a paper format.
 * ShowPaperFormats fills formats_ and the captions, and Serve later looks up picks in that same
 * list, so it has to run first. DefinePlotterSize passes the current size through Serve for each
 * pick and shows it again, until the user is done with both sides set.
 */
#include "postprocess/frame/plotter_size.h"

#include "modules/menu_items.h"
#include "postprocess/frame/menu_loop.h"

namespace etchwork::postprocess {
namespace {

constexpr int kDoneItem = 1;
constexpr int kFirstFormatItem = 11;  // The others lie below it.
constexpr int kHeightItem = 14;
constexpr int kWidthItem = 16;
constexpr int kKindItem = 18;

constexpr int kSideNameLength = 2;
constexpr std::string_view kNotDefined = "Plotter size not defined";

}  // namespace

PlotterSizeDialog::PlotterSizeDialog(Frame& frame, PlotterSizeOptions options)
    : frame_(frame), options_(std::move(options)) {}

void PlotterSizeDialog::ShowPaperFormats(PlotKind kind) {
  formats_ = ReadPaperFormats(frame_.files, kind);
  const Units units = UnitsSetup(frame_.kernel);
  int item = kFirstFormatItem;
  // Formats fill the menu downwards: the first goes to item 11, the second to item 10.
  for (const PaperFormat& format : formats_) {
    frame_.kernel.SetCaption({options_.menu, item--}, format.Name(units));
  }
  frame_.kernel.SetCaption({options_.menu, kKindItem}, PlotKindName(kind));
}

void PlotterSizeDialog::ShowSize(Inches sheet) {
  const Units units = UnitsSetup(frame_.kernel);
  for (const auto& [item, side] : {std::pair{kWidthItem, sheet.x}, {kHeightItem, sheet.y}}) {
    PrefixItemText(frame_.kernel, MenuItem{options_.menu, item}.Below(), kSideNameLength,
                   FormatNumber(ShownLength(units, side), 2));
  }
}

// The size passed in is the starting value and may be undefined; the done item is refused while a
// side is 0. There is no way out without a size here.
Inches PlotterSizeDialog::DefinePlotterSize(Inches sheet) {
  frame_.kernel.SelectMenuItem({options_.menu, 0});
  frame_.kernel.OpenMenu(options_.menu);
  frame_.dialogue.ShowMessage(IsSheetDefined(sheet) ? "Define plotter size" : kNotDefined);

  for (;;) {
    ShowSize(sheet);
    const Event event = WaitForPick(frame_);
    if (event.menu != options_.menu) {
      // Picks of other menus are dropped when the program has set no handler.
      if (options_.serve_other_menu) options_.serve_other_menu(event);
    } else if (event.item != kDoneItem) {
      sheet = Serve(event, sheet);
    } else if (IsSheetDefined(sheet)) {
      frame_.kernel.CloseMenu();
      return sheet;
    } else {
      frame_.dialogue.ShowMessage(kNotDefined);
    }
  }
}

// Returns the size unchanged when the user types nothing or a side is not above 0 and within the
// limit.
Inches PlotterSizeDialog::Serve(const Event& event, Inches sheet) {
  const Units units = UnitsSetup(frame_.kernel);
  if (event.item == kWidthItem || event.item == kHeightItem) {
    const auto side =
        AskInches(frame_, event.Picked(), options_.bare_unit ? units.Name() : UnitWord(units));
    if (side && IsSide(*side)) (event.item == kWidthItem ? sheet.x : sheet.y) = *side;
  } else if (event.value >= 1 && event.value <= kPaperFormatCount) {
    // event.value counts formats from 1, so value 1 is formats_[0]. Both sides must pass before
    // either is taken, so a format that is too large does not replace half the size.
    const Inches size = formats_[event.value - 1].Size(units);
    if (IsSide(size.x) && IsSide(size.y)) sheet = size;
  }
  return sheet;
}

}  // namespace etchwork::postprocess
