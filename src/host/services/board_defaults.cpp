/*
 * Builds a full set of elements from the default parameters for each kind of slot, lays what the
 * board's slot holds over it, and writes the merged set to the parameters and tables in force. A
 * missing slot is created from the defaults; one that exists is read and not changed. The merged
 * set is as long as the defaults, which lets the callers index it without a check.
 */
#include "host/services/board_defaults.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace etchwork::host {
namespace {

using Elements = std::vector<SlotElement>;

// In the order of the elements of the default pad slot.
constexpr ByteParameter PadParameters::*kPadSizes[] = {
    &PadParameters::mask_pad, &PadParameters::layer_pad, &PadParameters::middle_pad,
    &PadParameters::hole};

// What c and d hold depends on the slot: a trace width uses c alone, a text size has its stroke in
// d, and a pad has its shape in c and its size in d.
SlotElement Setting(int c, int d) { return {.b = 1, .c = c, .d = d}; }

// Gives as many elements as there are defaults: a board's own slot may be short, and then the
// defaults stand in for the rest.
Elements Ensure(SlotStore& slots, SlotId id, std::string_view name, Elements defaults) {
  if (const DataSlot* slot = slots.Find(id)) {
    // A slot of 3 elements over 5 defaults replaces the first 3 and keeps the last 2. Elements
    // beyond the defaults are ignored.
    const std::size_t count = std::min(slot->elements.size(), defaults.size());
    std::copy_n(slot->elements.begin(), count, defaults.begin());
  } else {
    slots.Create(id, name).elements = defaults;
  }
  return defaults;
}

void EnsureTraceWidths(SlotStore& slots, ParameterStore& parameters) {
  Elements widths;
  for (int index = 0; index < kTraceWidthCount; ++index) {
    widths.push_back(Setting(parameters.Get(ParamDefaultTraceWidths(index)), 0));
  }
  widths = Ensure(slots, kTraceWidthSlot, "LINE", widths);
  for (int index = 0; index < kTraceWidthCount; ++index) {
    parameters.Set(ParamTraceWidths(index), widths[index].c);
  }
}

void EnsureTextSizes(KernelState& state) {
  ParameterStore& parameters = state.parameters;
  Elements sizes;
  for (int size = 1; size <= kTextSizeCount; ++size) {
    sizes.push_back(Setting(parameters.Get(ParamDefaultTextSize(size)),
                            parameters.Get(ParamDefaultTextStroke(size))));
  }
  sizes = Ensure(state.slots, kTextSizeSlot, "TEXT", sizes);
  for (int size = 1; size <= kTextSizeCount; ++size) {
    // Sizes count from 1 and elements from 0. The size word goes to the table, the stroke to a
    // parameter.
    state.tables.layout_text_sizes.Set(size, TextSize::FromWord(sizes[size - 1].c));
    parameters.Set(ParamTextStroke(size), sizes[size - 1].d);
  }
}

void EnsureOutlineWidths(SlotStore& slots, ParameterStore& parameters) {
  const auto& silk = kParamTextSilkDefaults;
  const SlotElement defaults =
      Setting(parameters.Get(silk.default_outline_width), parameters.Get(silk.default_silk_width));
  const SlotElement widths = Ensure(slots, kSilkSlot, "SILKBOAR", {defaults}).front();
  parameters.Set(silk.outline_width, widths.c);
  parameters.Set(silk.silk_width, widths.d);
}

void EnsurePads(SlotStore& slots, ParameterStore& parameters) {
  const int shape = parameters.Get(kParamPadDefaults.shape);
  Elements pads;
  for (const auto size : kPadSizes) {
    pads.push_back(Setting(shape, parameters.Get(kParamPadDefaults.*size)));
  }
  pads = Ensure(slots, kDefaultPadSlot, "DEFPAD", pads);
  for (std::size_t index = 0; index < pads.size(); ++index) {
    parameters.Set(kParamPadsInForce.*kPadSizes[index], pads[index].d);
  }
  // The shape in force is a single parameter, so the first pad's decides, even where the slot
  // gives the other pads another.
  parameters.Set(kParamPadsInForce.shape, pads.front().c);
}

}  // namespace

void EnsureBoardDefaults(KernelState& state) {
  ++state.board_changes;
  EnsureTraceWidths(state.slots, state.parameters);
  EnsureTextSizes(state);
  EnsureOutlineWidths(state.slots, state.parameters);
  EnsurePads(state.slots, state.parameters);
}

}  // namespace etchwork::host
