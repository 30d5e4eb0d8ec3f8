/*
 * Copies a board's text sizes and outline widths from their slots into the parameters, first
 * creating a missing slot from the default parameters. A value without an element in its slot
 * falls back to its default, so the parameters are set in either case.
 */
#include "modules/text_silk_defaults.h"

namespace etchwork {
namespace {

// Made empty here for programs that fill it later.
constexpr SlotId kSpareSlot{2008};

void AppendPair(Kernel& kernel, SlotId slot, int c, int d) {
  kernel.PutSlotElement(slot, {.b = 1, .c = c, .d = d});
}

void RebuildTextSizes(Kernel& kernel) {
  const bool is_new = !kernel.FindSlot(kTextSizeSlot);
  if (is_new) kernel.CreateSlot(kTextSizeSlot, "TEXT    ");

  for (int size = 1; size <= kTextSizeCount; ++size) {
    const SlotElement standard{.c = kernel.GetParameterWord(ParamDefaultTextSize(size)),
                               .d = kernel.GetParameter(ParamDefaultTextStroke(size))};
    // Only a slot created just now is filled; one that exists but is too short stays as it is, and
    // the default serves through value_or below.
    if (is_new) AppendPair(kernel, kTextSizeSlot, standard.c, standard.d);

    const SlotElement own = kernel.GetSlotElement(kTextSizeSlot, size).value_or(standard);
    kernel.SetTextSize(size, TextSize::FromWord(own.c));
    kernel.SetParameter(ParamTextStroke(size), own.d);
  }
}

void RebuildOutlineWidths(Kernel& kernel) {
  const auto& widths = kParamTextSilkDefaults;
  SlotElement own{.c = kernel.GetParameter(widths.default_outline_width),
                  .d = kernel.GetParameter(widths.default_silk_width)};
  if (const auto stored = kernel.GetSlotElement(kSilkSlot, 1)) {
    // One element carries both widths, c for the outline and d for the silk, so they are replaced
    // together.
    own = *stored;
  } else {
    kernel.CreateSlot(kSilkSlot, "SILKBOAR");
    AppendPair(kernel, kSilkSlot, own.c, own.d);
  }
  kernel.SetParameter(widths.outline_width, own.c);
  kernel.SetParameter(widths.silk_width, own.d);
}

}  // namespace

void RebuildTextSilkDefaults(Kernel& kernel) {
  RebuildTextSizes(kernel);
  kernel.CreateSlot(kSpareSlot, "");
  RebuildOutlineWidths(kernel);
}

}  // namespace etchwork
