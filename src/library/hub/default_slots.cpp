/*
 * Copies the board's own defaults from its slots into the parameters in force, and fills gaps from
 * the default parameters. On the schematic side this concerns the text sizes alone; otherwise
 * trace widths, text and silk defaults and the default pad follow one after the other. In the
 * rebuilds here, a value found in a slot wins over the default.
 */
#include "library/hub/default_slots.h"

#include "modules/text_silk_defaults.h"
#include "modules/units.h"

namespace etchwork::library::hub {
namespace {

// A table that lacks no more than its last width is left as it is.
constexpr int kFewestTraceWidths = kTraceWidthCount - 1;

// In the order of the elements of the default pad slot.
constexpr ByteParameter PadParameters::*kPadSizes[] = {
    &PadParameters::mask_pad, &PadParameters::layer_pad, &PadParameters::middle_pad,
    &PadParameters::hole};
constexpr int kHolePosition = std::size(kPadSizes);

void Append(Kernel& kernel, SlotId slot, int c, int d = 0) {
  kernel.PutSlotElement(slot, {.b = 1, .c = c, .d = d});
}

void RebuildTraceWidths(Kernel& kernel) {
  // Read before the slot is created anew, because the widths it held are appended to the new one.
  // A table short of just the last width keeps its slot, and the default for that width goes to
  // the parameters alone.
  const std::vector<SlotElement> own = kernel.SlotElements(kTraceWidthSlot);
  const bool is_remade = std::ssize(own) < kFewestTraceWidths;
  if (is_remade) kernel.CreateSlot(kTraceWidthSlot, "LINE    ");

  for (int index = 0; index < kTraceWidthCount; ++index) {
    const int width = index < std::ssize(own)
                          ? own[index].c
                          : kernel.GetParameterWord(ParamDefaultTraceWidths(index));
    kernel.SetParameterWord(ParamTraceWidths(index), width);
    if (is_remade) Append(kernel, kTraceWidthSlot, width);
  }
}

void RebuildDefaultPad(Kernel& kernel) {
  const auto slot = kernel.FindSlot(kDefaultPadSlot);
  if (!slot) kernel.CreateSlot(kDefaultPadSlot, "DEFPAD  ");
  // kHolePosition is 4, so a slot with three elements gets its hole added. With fewer, the missing
  // sizes reach the parameters but not the slot.
  const bool is_completed = !slot || slot->element_count == kHolePosition - 1;

  int shape = kernel.GetParameter(kParamPadDefaults.shape);
  for (int position = 1; const auto member : kPadSizes) {
    int size = kernel.GetParameter(kParamPadDefaults.*member);
    if (const auto own = kernel.GetSlotElement(kDefaultPadSlot, position)) {
      size = own->d;
      // The hole's element has no say in the shape; of the others, the last one present decides.
      if (position != kHolePosition) shape = own->c;
    } else if (is_completed) {
      Append(kernel, kDefaultPadSlot, shape, size);
    }
    kernel.SetParameter(kParamPadsInForce.*member, size);
    ++position;
  }
  kernel.SetParameter(kParamPadsInForce.shape, shape);
}

void RebuildSchematicTextSizes(Kernel& kernel) {
  const bool is_new = !kernel.FindSlot(kSchematicTextSizeSlot);
  if (is_new) kernel.CreateSlot(kSchematicTextSizeSlot, "TEXT    ");

  for (int size = 1; size <= kTextSizeCount; ++size) {
    const int standard = kernel.GetParameterWord(ParamDefaultTextSize(size));
    if (is_new) Append(kernel, kSchematicTextSizeSlot, standard);

    // Empty when an existing slot is too short; the default then serves without being stored
    // there.
    const auto own = kernel.GetSlotElement(kSchematicTextSizeSlot, size);
    kernel.SetSchematicTextSize(size, TextSize::FromWord(own ? own->c : standard));
  }
}

}  // namespace

void RebuildDefaultSlots(Kernel& kernel) {
  if (IsSchematicSide(kernel)) return RebuildSchematicTextSizes(kernel);

  RebuildTraceWidths(kernel);
  RebuildTextSilkDefaults(kernel);
  RebuildDefaultPad(kernel);
}

}  // namespace etchwork::library::hub
