// Loads the header, and the tables of widths and sizes that belong to a board.

#include <algorithm>

#include "exchange/ascii_database/record_loaders.h"
#include "modules/integrity.h"
#include "platform/file_system.h"

namespace etchwork::exchange {
namespace {

// Padded with blanks to eight characters, like the other slot names here. Loading and rebuilding
// share it, so both make the same slot.
constexpr std::string_view kTraceWidthSlotName = "LINE    ";
// Keeps the three lowest bits of the shape: 9 becomes 1.
constexpr int kDefaultPadShapeBits = 7;
constexpr int kLargestTextCode = 100;
constexpr int kTextCodeStep = 10;  // From one standard size to the next.

// Files are written under the board's name without a question, so it must not lead anywhere.
bool IsSafeBoardName(std::string_view name) {
  // File suffixes such as ".FLA" are put behind the name later, hence no dot of its own.
  return IsPlainName(name) && name.find('.') == std::string_view::npos;
}

// Any tag other than "L2" and "L" is taken for the newest form.
FileForm FormOf(std::string_view tag) {
  if (tag == "L2") return FileForm::kL2;
  return tag == "L" ? FileForm::kL : FileForm::kL3;
}

// The slot is made by the first record that needs it. Entries are told apart only by their place,
// so the order of the calls is the numbering of the table.
void AppendToTable(Kernel& kernel, SlotId slot, std::string_view name, int c, int d) {
  if (!kernel.FindSlot(slot)) kernel.CreateSlot(slot, name);
  kernel.PutSlotElement(slot, {.b = 1, .c = c, .d = d});
}

// Both bounds are allowed. The size comes back unchanged even when it is refused; it is not cut
// down to the range.
int CheckedSize(AsciiRecord& record, int size, int least, LoadError otherwise) {
  record.Require(size >= least && size <= kLargestSize, otherwise);
  return size;
}

// A letter without height or width stands for the standard size of that number.
TextSize TextSizeOf(AsciiRecord& record, int height, int width, int number) {
  // The third size of the table, for example, becomes 30 by 30.
  if (height <= 0 || width <= 0) return {kTextCodeStep * number, kTextCodeStep * number};

  constexpr Point kStep = TextSize{1, 1}.Character();
  constexpr Point kLargest = kStep * kLargestTextCode;
  record.Require(width <= kLargest.x && height <= kLargest.y, LoadError::kTextSize);
  // The codes count steps of the smallest letter. The limits are applied here once more, so no
  // code exceeds 100 even after a refusal.
  return {std::min(width, kLargest.x) / kStep.x, std::min(height, kLargest.y) / kStep.y};
}

}  // namespace

void LoadHeader(BoardLoader& loader, AsciiRecord& record) {
  // ImportWidth depends on this form, so the header has to be loaded before any record that holds
  // a width.
  loader.form = FormOf(record.Text());
  const std::string_view name = record.Text();
  // An unsuitable name is passed over without an error, and the page keeps the name it has.
  if (IsSafeBoardName(name)) loader.kernel.RenamePage(kBoardPage, name);

  // Each of these three settings is on only if its tag matches exactly; any other text turns it
  // off.
  loader.units.sizes_in_mm = record.Text() == kMillimetreTag;
  loader.units.coordinates_in_mm = record.Text() == kMillimetreTag;
  loader.units.relative = record.Text() == kRelativeTag;
  loader.units.origin = record.ImportPoint();
  record.ImportPoint();  // The opposite corner is only checked.
}

void LoadViaDefaults(BoardLoader& loader, AsciiRecord& record) {
  loader.kernel.SetViaDefaults(record.ImportSizes());
}

void LoadIntegrity(BoardLoader& loader, AsciiRecord& record) {
  WriteIntegrityWord(loader.kernel, record.Integer());
}

void LoadTraceWidth(BoardLoader& loader, AsciiRecord& record) {
  record.Skip();  // Its index: the order of the records decides.
  const int width = CheckedSize(record, record.Size(), 0, LoadError::kTraceSize);
  AppendToTable(loader.kernel, kTraceWidthSlot, kTraceWidthSlotName, width, 0);
}

void LoadDefaultPad(BoardLoader& loader, AsciiRecord& record) {
  const int shape = record.Integer() & kDefaultPadShapeBits;
  const int size = CheckedSize(record, record.Size(), 0, LoadError::kTextLineWidth);
  AppendToTable(loader.kernel, kDefaultPadSlot, "DEFPAD  ", shape, size);
}

void LoadTextSize(BoardLoader& loader, AsciiRecord& record) {
  Kernel& kernel = loader.kernel;
  // Counted before the new entry is added: with two sizes in the slot, this is number 3.
  const int number = kernel.FindSlot(kTextSizeSlot).value_or(Slot{}).element_count + 1;

  record.Skip();  // Its number, likewise.
  const int height = record.Size();
  const int width = record.Size();
  const int given_stroke = record.Size();
  // The flag comes after the stroke it speaks of, so the stroke is read first and checked only if
  // the flag is not zero. Otherwise the default for this number is used.
  const bool has_stroke = record.Number() != 0;

  const TextSize codes = TextSizeOf(record, height, width, number);
  const int stroke = has_stroke ? CheckedSize(record, given_stroke, 1, LoadError::kTextLineWidth)
                                : kernel.GetParameter(ParamDefaultTextStroke(number));
  AppendToTable(kernel, kTextSizeSlot, "TEXT    ", codes.AsWord(), stroke);
}

void LoadOutlineWidths(BoardLoader& loader, AsciiRecord& record) {
  Kernel& kernel = loader.kernel;
  int outline = record.Size();
  int silk = record.Size();

  if (const bool are_given = record.Number() != 0; are_given) {
    CheckedSize(record, outline, 1, LoadError::kOutlineWidth);
    CheckedSize(record, silk, 1, LoadError::kOutlineWidth);
  } else {
    outline = kernel.GetParameter(kParamTextSilkDefaults.default_outline_width);
    silk = kernel.GetParameter(kParamTextSilkDefaults.default_silk_width);
  }
  // One entry holds both widths, the outline in c and the silk screen in d.
  AppendToTable(kernel, kSilkSlot, "SILKBOAR", outline, silk);
}

// The newest form holds the width itself. The older ones hold a code counted from 0, while slot
// elements count from 1, so code 3 fetches element 4. An invalid code is reported and gives 0.
int ImportWidth(BoardLoader& loader, AsciiRecord& record, double number) {
  if (loader.form == FileForm::kL3) {
    return CheckedSize(record, record.AsSize(number), 0, LoadError::kWidth);
  }
  // Compared before it is rounded, so that a number far out of range is never turned into an int.
  const bool is_code = number >= 0 && number <= kTraceWidthCount - 1;
  const auto entry =
      is_code ? loader.kernel.GetSlotElement(kTraceWidthSlot, Round(number) + 1) : std::nullopt;
  record.Require(entry, LoadError::kWidth);
  return entry ? entry->c : 0;
}

void RebuildTraceWidths(Kernel& kernel) {
  // Taken before the slot is deleted below.
  const std::vector<SlotElement> loaded = kernel.SlotElements(kTraceWidthSlot);
  const int count = static_cast<int>(loaded.size());
  // Fills the parameters first, since the second loop reads them back. With five widths loaded,
  // places 0 to 4 come from the file and the rest from the standard table.
  for (int index = 0; index < kTraceWidthCount; ++index) {
    const int standard = kernel.GetParameterWord(ParamDefaultTraceWidths(index));
    kernel.SetParameterWord(ParamTraceWidths(index), index < count ? loaded[index].c : standard);
  }
  // A table that lacks just one entry still passes as full, and its slot stays as loaded.
  if (count >= kTraceWidthCount - 1) return;

  // AppendToTable only adds at the end, so without this the old entries would remain in front of
  // the new ones.
  kernel.DeleteSlot(kTraceWidthSlot);
  for (int index = 0; index < kTraceWidthCount; ++index) {
    const int width = kernel.GetParameterWord(ParamTraceWidths(index));
    AppendToTable(kernel, kTraceWidthSlot, kTraceWidthSlotName, width, 0);
  }
}

}  // namespace etchwork::exchange
