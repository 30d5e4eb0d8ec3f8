/*
 * Writes menu captions from the current parameters: text sizes and directories for both sides,
 * trace widths and an empty shape name for layout only. Lengths go through LengthCaption, which
 * shows them in the units in force. SetMenuTexts takes the parameters as they stand, so they have
 * to be set first.
 */
#include "library/hub/menu_texts.h"

#include "library/hub/directory_commands.h"
#include "library/hub/hub.h"
#include "library/report_request.h"
#include "modules/menu_items.h"
#include "modules/units.h"
#include "platform/text.h"

namespace etchwork::library::hub {
namespace {

constexpr MenuItem kToEditorItem{kMainMenu, 3};
constexpr MenuItem kInchesItem{9, 14};
constexpr MenuItem kShapeNameItem{13, 14};

constexpr int kTraceWidthMenu = 25;
// Size 1 is on item 14, size 2 on item 13, and so on down the numbers.
constexpr MenuItem TextSizeItem(int size) { return {33, 15 - size}; }

std::string LengthCaption(const Units& units, int length) {
  constexpr int kDecimals = 3;
  constexpr int kWidth = 9;
  return RightAligned(FormatNumber(units.Shown(length), kDecimals).append(units.Sign()), kWidth);
}

// A width that the aperture table can plot gets a mark.
void ShowTraceWidths(Kernel& kernel) {
  const Units units = UnitsSetup(kernel);
  for (int index = 0; index < kTraceWidthCount; ++index) {
    // Only the low byte is taken as the width: 0x010C gives 12.
    const int width = kernel.GetParameterWord(ParamTraceWidths(index)) & 0xFF;
    const char mark = kernel.GetApertureEntry(width, ApertureColumn::kLine) != 0 ? '*' : ' ';
    kernel.SetCaption(WidthItem(kTraceWidthMenu, index), mark + LengthCaption(units, width));
  }
}

void ShowTextSizes(Kernel& kernel) {
  const Units units = UnitsSetup(kernel);
  for (int size = 1; size <= kTextSizeCount; ++size) {
    const TextSize codes =
        IsSchematicSide(kernel) ? kernel.GetSchematicTextSize(size) : kernel.GetTextSize(size);
    // Of the character's dimensions, the caption gives y alone.
    kernel.SetCaption(TextSizeItem(size), LengthCaption(units, codes.Character().y));
  }
}

}  // namespace

void SetMenuTexts(Kernel& kernel) {
  // For other callers the caption is left as it is.
  if (GetEditCaller(kernel) == EditCaller::kGerberEditor) {
    kernel.SetCaption(kToEditorItem, "GotoGERBER");
  }
  kernel.SelectMenuItem(kInchesItem);
  SelectDefaultPrefixChoice(kernel);
  ShowTextSizes(kernel);
  ShowDirectories(kernel);
  if (IsSchematicSide(kernel)) return;

  ShowTraceWidths(kernel);

  // JALOTS starts without a selected shape.
  kernel.SetCaption(kShapeNameItem, "sh:");
  kernel.DeleteSymbol(kScratchSymbol);
}

}  // namespace etchwork::library::hub
