/*
 * Builds the record of a new pad: on the schematic side just its sizes, made from an entry name,
 * and on the board side sizes from the kernel plus a shape decoded from a slot element.
 */
#include "library/default_pad.h"

#include "modules/default_pad.h"
#include "modules/units.h"

namespace etchwork::library {
namespace {

// The shape word of the default pads.
constexpr int kSquareMasksByDefault = 1;
constexpr int kSquareOuterPadsByDefault = 2;
constexpr int kSquareMiddlePadsByDefault = 4;

// The bits combine freely: 5 is 1 + 4, so the masks and the middle layers come out square and the
// outer layers do not.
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

  const SlotElement first = kernel.GetSlotElement(kDefaultPadSlot, 1).value_or(SlotElement{});
  return {.at = at, .sizes = BoardDefaultPad(kernel), .shape = ShapeOfDefaults(first.c)};
}

}  // namespace etchwork::library
