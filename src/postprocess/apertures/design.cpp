/*
 * Holds the state that the SELMIK screens share and the headings they print. SetAirgap derives the
 * usage from the census, so the census has to be filled before it, and WriteApertureTableSlot
 * stores what SetAirgap left.
 */
#include "postprocess/apertures/design.h"

#include <algorithm>

#include "modules/board_name.h"
#include "platform/text.h"

namespace etchwork::postprocess {
namespace {

// The slot reports missing D-codes for these uses only.
constexpr int kReportedUses = 0x1FFF;

}  // namespace

Design::Design(Frame& frame, std::string caller)
    : frame(frame),
      kernel(frame.kernel),
      screen(frame.screen),
      units(UnitsSetup(kernel)),
      caller(std::move(caller)),
      name(FixedWidth(GetFirstPageName(kernel), kNameLength)) {}

void Design::SetAirgap(int mils) {
  airgap = mils;
  usage = census.WithAirgap(airgap);
  // Goes over every size, used or not, so that no use from the previous airgap stays in the
  // kernel's table.
  for (int size = 1; size <= kLargestAperture; ++size) {
    kernel.SetApertureEntry(size, ApertureColumn::kUsage, usage.uses[size]);
  }
}

int Design::ReadAirgap() {
  const auto kept = kernel.GetSlotElement(kApertureTableSlot, 1);
  // The slot holds twice the airgap, so a stored 20 is read as 10. No slot, or a zero in its first
  // word, means no airgap.
  return kept && kept->a != 0 ? std::clamp(kept->b / 2, 0, kLargestAirgap) : 0;
}

void Design::WriteApertureTableSlot() {
  // Worked out against the kernel's table as it stands now, so the slot has to be written again
  // after the table changes.
  const int missing = usage.Missing(GetApertureTable(kernel)) & kReportedUses;
  kernel.CreateSlot(kApertureTableSlot, table_name);
  kernel.PutSlotElement(kApertureTableSlot,
                        {.a = 1, .b = 2 * airgap, .c = usage.Found(), .d = missing});
}

void Design::ShowHeading(std::string_view title) {
  frame.fields.ClearScreen();
  PrintIn(screen, kTitleColours, "Design: ");
  PrintIn(screen, kNameColours, " " + name + " ");
  PrintIn(screen, kTitleColours, "   " + std::string(title));
}

void Design::ShowTableHeading(std::string_view title) {
  ShowHeading(title);
  // Continues at the cursor, right behind the title that ShowHeading printed last.
  PrintIn(screen, kNameColours, " " + table_name + " ");
}

void Design::WaitForField(std::string_view label, int row) {
  constexpr int kColumn = 5;
  frame.fields.ShowHotField(1, label, {row, kColumn});
  frame.fields.WaitHotField();
}

}  // namespace etchwork::postprocess
