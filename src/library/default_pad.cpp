#include "library/default_pad.h"

#include "modules/units.h"

namespace etchwork::library {
namespace {

// The shape word of the default pads.
constexpr int kSquareMasksByDefault = 1;
constexpr int kSquareOuterPadsByDefault = 2;
constexpr int kSquareMiddlePadsByDefault = 4;

int ShapeOfDefaults(int bits) {
  int shape = 0;
  if (bits & kSquareMasksByDefault) shape |= kSquareComponentMask | kSquareSolderMask;
  if (bits & kSquareOuterPadsByDefault) shape |= kSquareComponentLayer | kSquareSolderLayer;
  if (bits & kSquareMiddlePadsByDefault) shape |= kSquareMiddleLayers;
  return shape;
}

}  // namespace

PadRecord DefaultPad(Kernel& kernel, Point at) {
  if (IsSchematicSide(kernel)) return {.at = at, .sizes = EntryName{at}.AsSizes()};

  enum { kMask, kOuter, kMiddle, kHole, kCount };
  std::vector<SlotElement> defaults = kernel.SlotElements(kDefaultPadSlot);
  defaults.resize(kCount);
  return {.at = at,
          .sizes = {.component_layer = defaults[kOuter].d,
                    .component_mask = defaults[kMask].d,
                    .solder_layer = defaults[kOuter].d,
                    .solder_mask = defaults[kMask].d,
                    .middle_layers = defaults[kMiddle].d,
                    .hole = defaults[kHole].d},
          .shape = ShapeOfDefaults(defaults[kMask].c)};
}

}  // namespace etchwork::library
