/*
 * Builds the sizes of a new pad from four numbers, read either from a kernel slot or from the
 * parameters, and gives both sides of the board the same ones.
 */
#include "modules/default_pad.h"

namespace etchwork {
namespace {

PadSizes AlikeOnBothSides(int mask, int outer, int middle, int hole) {
  return {.component_layer = outer,
          .component_mask = mask,
          .solder_layer = outer,
          .solder_mask = mask,
          .middle_layers = middle,
          .hole = hole};
}

}  // namespace

PadSizes BoardDefaultPad(Kernel& kernel) {
  // The order of the elements in the slot.
  enum { kMask, kOuter, kMiddle, kHole, kCount };
  std::vector<SlotElement> sizes = kernel.SlotElements(kDefaultPadSlot);
  // A slot with fewer elements is filled up to four, so the indexing below stays within the
  // vector.
  sizes.resize(kCount);
  return AlikeOnBothSides(sizes[kMask].d, sizes[kOuter].d, sizes[kMiddle].d, sizes[kHole].d);
}

PadSizes SuiteDefaultPad(Kernel& kernel) {
  return AlikeOnBothSides(kernel.GetParameter(kParamPadDefaults.mask_pad),
                          kernel.GetParameter(kParamPadDefaults.layer_pad),
                          kernel.GetParameter(kParamPadDefaults.middle_pad),
                          kernel.GetParameter(kParamPadDefaults.hole));
}

}  // namespace etchwork
