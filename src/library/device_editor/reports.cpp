/*
 * Shows device descriptions, usage and groups as text, and prints the view. Descriptions are read
 * by way of the scratch device, so listing a file replaces what that held. The group listing
 * leaves graphics mode and must enter it again and redraw before it returns.
 */
#include "library/device_editor/reports.h"

#include "library/device_editor/description.h"
#include "library/device_editor/device_lists.h"
#include "library/device_editor/fetching.h"
#include "library/hard_copy.h"
#include "library/usage.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library::tanfel {
namespace {

constexpr int kLastListingRow = 24;
constexpr int kListingWidth = TextScreen::kColumns - 1;
constexpr int kGroupColumnWidth = 20;

// False when the user cancels.
bool ShowListing(Frame& frame, const std::vector<std::string>& lines) {
  frame.fields.ClearScreen();
  frame.screen.SetColour(kTitleColours);
  bool goes_on = true;
  for (const std::string& line : lines) {
    // The question appears in the last row, which is then cleared and used for the next line of
    // the listing.
    if (frame.screen.CursorRow() == kLastListingRow) {
      goes_on = frame.fields.AskContinueCancel();
      frame.fields.ClearRow(kLastListingRow);
      frame.screen.Locate({kLastListingRow, 1});
    }
    if (!goes_on) break;
    frame.screen.PrintLine(FixedWidth(line, kListingWidth));
    // Set after each line, so only the first one appears in the title colours.
    frame.screen.SetColour(kTextColours);
  }
  // Waits even after a cancel, so the lines shown so far can still be read.
  frame.fields.WaitContinue();
  return goes_on;
}

}  // namespace

void ListDeviceDescription(DeviceEditor& editor) {
  SelectDeviceFile(editor, "Sel.for Disply: ", [&](const std::string& name) {
    // The result tells the selector whether to offer more files: a failed fetch or a cancelled
    // listing ends it.
    return FetchDeviceFile(editor, editor.directories.devices, name) &&
           ShowListing(editor.frame, ListingLines(ReadDescription(editor.kernel, kScratchDevice)));
  });
}

void ShowOneUsage(DeviceEditor& editor) {
  Frame& frame = editor.frame;
  // Goes on until the user picks nothing. A name that the database doesn't have ends it as well,
  // after the message.
  while (const auto name =
             PickDatabaseDevice(frame, "Select Device Description for Reference Display: ")) {
    const auto device = FindDatabaseDevice(editor, *name);
    if (!device) break;
    frame.fields.ClearScreen();
    ShowDeviceUsage(frame, *device);
    frame.fields.WaitContinue();
  }
  editor.ShowMainMenu();
}

void ListGroups(DeviceEditor& editor) {
  const WorkingValues& values = editor.values;
  TextScreen& screen = editor.frame.screen;
  editor.frame.LeaveGraphics();
  screen.SetColour(kTitleColours);
  screen.PrintLine("DEVICE: " + values.name + "  Layout reference symbol: " + values.reference);
  screen.PrintLine(" GROUPS:");
  screen.PrintLine();

  screen.SetColour(kTextColours);
  const std::vector<Figure> groups = editor.drawing.Groups();
  for (const Figure& group : groups) {
    screen.Print(
        FixedWidth(group.name + "/" + editor.drawing.SymbolName(group), kGroupColumnWidth));
  }
  screen.PrintLine();
  // The total appears only when the drawing holds as many groups as the working values count.
  if (std::ssize(groups) == values.group_count) {
    screen.PrintLine();
    screen.PrintLine("Total " + NumberText(values.group_count));
    screen.PrintLine();
  }

  editor.frame.fields.WaitContinue();
  editor.frame.EnterGraphics();
  // The text has taken the place of the picture, so the view is drawn anew.
  editor.view.Redraw();
}

void PrintHardCopy(DeviceEditor& editor) {
  // Drawn afresh before the printing starts.
  editor.view.Redraw();
  PrintViewUnder(editor.frame, "     DEVICE: " + editor.values.name, /*test_blanks=*/1);
  editor.dialogue.ClearMessage();
  editor.kernel.SelectMenuItem({kDeviceMenu, 0});
}

}  // namespace etchwork::library::tanfel
