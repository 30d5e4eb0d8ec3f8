/*
 * Converts between four slots of the board and a SizeTables that can be edited. ReadSizeTables
 * picks elements by position and WriteSizeTables appends them in the same order, so the two must
 * agree on that order and on what the c and d words hold.
 */
#include "postprocess/size_tables/size_tables.h"

namespace etchwork::postprocess {
namespace {

// Indexes count from 0 here and from 1 in the kernel. A missing element comes back as an empty
// one, so a short slot is no failure.
SlotElement ElementAt(Kernel& kernel, SlotId slot, int index) {
  return kernel.GetSlotElement(slot, index + 1).value_or(SlotElement{});
}

void Append(Kernel& kernel, SlotId slot, int c, int d) {
  kernel.PutSlotElement(slot, {.b = 1, .c = c, .d = d});
}

}  // namespace

SizeTables ReadSizeTables(Kernel& kernel) {
  SizeTables tables;
  for (int index = 0; index < kTraceWidthCount; ++index) {
    // A word of 0x010C becomes 12 mils, and its 0x0100 stays for the way back.
    tables.trace_widths[index] = WidthWord(ElementAt(kernel, kTraceWidthSlot, index).c);
  }
  for (int index = 0; index < kTextSizeCount; ++index) {
    const SlotElement text = ElementAt(kernel, kTextSizeSlot, index);
    tables.text_sizes[index] = TextSize::FromWord(text.c);
    tables.text_lines[index] = WidthWord(text.d);
  }

  const SlotElement outlines = ElementAt(kernel, kSilkSlot, 0);
  tables.board_outline = WidthWord(outlines.c);
  tables.silk = WidthWord(outlines.d);

  for (int index = 0; index < kDefaultPadCount; ++index) {
    tables.pads[index] = ElementAt(kernel, kDefaultPadSlot, index).d;
  }
  // The writer repeats these bits in the element of each pad, so the first is enough.
  tables.square_pads = ElementAt(kernel, kDefaultPadSlot, 0).c;
  return tables;
}

void WriteSizeTables(Kernel& kernel, const SizeTables& tables) {
  kernel.CreateSlot(kTraceWidthSlot, "LINE    ");
  for (const WidthWord& width : tables.trace_widths) {
    Append(kernel, kTraceWidthSlot, width.AsWord(), 0);
  }

  kernel.CreateSlot(kTextSizeSlot, "TEXT    ");
  for (int index = 0; index < kTextSizeCount; ++index) {
    Append(kernel, kTextSizeSlot, tables.text_sizes[index].AsWord(),
           tables.text_lines[index].AsWord());
  }

  kernel.CreateSlot(kSilkSlot, "SILKBOAR");
  Append(kernel, kSilkSlot, tables.board_outline.AsWord(), tables.silk.AsWord());

  kernel.CreateSlot(kDefaultPadSlot, "DEFPAD  ");
  for (const int size : tables.pads) Append(kernel, kDefaultPadSlot, tables.square_pads, size);
}

}  // namespace etchwork::postprocess
