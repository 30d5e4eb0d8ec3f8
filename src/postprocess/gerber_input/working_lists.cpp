/*
 * Fills the lists of line and flash apertures that give the D-codes their sizes, either from an
 * aperture table indexed by size or from two fixed arrays.
 */
#include "postprocess/gerber_input/working_lists.h"

namespace etchwork::postprocess {
namespace {

constexpr bool kSquare = true;

constexpr Aperture kBuiltInLines[] = {{10, 5},  {11, 8},  {12, 13}, {13, 16}, {14, 20},
                                      {15, 30}, {16, 50}, {17, 62}, {18, 75}, {19, 100}};

constexpr Aperture kBuiltInFlashes[] = {
    {70, 40},  {71, 50},  {20, 55}, {21, 62},  {22, 75},          {23, 100},         {24, 125},
    {25, 150}, {26, 200}, {27, 59}, {28, 100}, {29, 55, kSquare}, {72, 62, kSquare}, {73, 86}};

}  // namespace

ApertureLists ListsOfTable(const ApertureTable& table) {
  ApertureLists lists;
  // Sizes start at 1, and a code of 0 means that the size has no aperture of that kind. One size
  // can give three entries, its round flash before its square one.
  for (int size = 1; size <= kLargestAperture; ++size) {
    const ApertureCodes& codes = table[size];
    if (codes.line != 0) lists.lines.Add({codes.line, size});
    if (codes.round != 0) lists.flashes.Add({codes.round, size});
    if (codes.square != 0) lists.flashes.Add({codes.square, size, kSquare});
  }
  return lists;
}

ApertureLists BuiltInLists() {
  ApertureLists lists;
  for (const Aperture& line : kBuiltInLines) lists.lines.Add(line);
  for (const Aperture& flash : kBuiltInFlashes) lists.flashes.Add(flash);
  return lists;
}

}  // namespace etchwork::postprocess
