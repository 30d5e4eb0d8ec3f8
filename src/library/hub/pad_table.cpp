/*
 * Turns pad records into fixed-width text, so that rows line up under one of two headers. The
 * schematic flag picks the header, the units per inch of the coordinates and the columns after
 * them, while the two inch flags choose how lengths are shown. ShapeWords supplies the second line
 * of a footprint's pad, in the same order of layers as the sizes.
 */
#include "library/hub/pad_table.h"

#include "modules/units.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library::hub {
namespace {

constexpr int kSignWidth = 2;
constexpr int kDegreesInQuarterTurn = 90;

std::string Column(std::string_view mask, const Units& units, int length) {
  return MaskText(mask, units.Shown(length)) + FixedWidth(units.Sign(), kSignWidth);
}

std::string PointColumns(const Units& units, Point at) {
  return Column("####.###", units, at.x) + Column("####.###", units, at.y);
}

}  // namespace

std::string_view PadTable::Header() const {
  if (schematic) return "Entry    X         Y          PAX       PAY    ROT";
  return "Entry    X         Y       P.CM    P.CL    P.ML    P.SL    P.SM    HOLE   H.cat";
}

std::string PadTable::Line(const PadRecord& pad) const {
  const Units units{schematic ? kSchematicUnitsPerInch : kMilsPerInch, coordinates_in_inches};
  std::string line = MaskText("###", pad.number) + ' ' + PointColumns(units, pad.at);
  if (schematic) {
    const EntryName name = pad.Name();
    return line + PointColumns(units, name.at) + ' ' +
           NumberText(kDegreesInQuarterTurn * name.rotation);
  }

  const PadSizes& sizes = pad.sizes;
  // Each size takes eight characters, six of mask and two of sign. The order must match the header
  // and the bits in ShapeWords.
  for (const int size : {sizes.component_mask, sizes.component_layer, sizes.middle_layers,
                         sizes.solder_layer, sizes.solder_mask, sizes.hole}) {
    line += Column("##.###", {.inches = sizes_in_inches}, size);
  }
  return line + ' ' + NumberText(sizes.hole_category);
}

std::string SymbolTitle(const Symbol& symbol) { return "LOCAL LIBRARY SYMBOL  " + symbol.name; }

std::string ShapeWords(const PadRecord& pad) {
  std::string words = " ";
  for (const int bit : {kSquareComponentMask, kSquareComponentLayer, kSquareMiddleLayers,
                        kSquareSolderLayer, kSquareSolderMask}) {
    // Both words are padded to eight characters, the width of a size column, so that they keep
    // step with the sizes above.
    words += pad.shape & bit ? "square  " : "round   ";
  }
  return words;
}

}  // namespace etchwork::library::hub
