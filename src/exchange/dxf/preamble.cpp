/*
 * Writes the HEADER and TABLES sections from constant tables, without any data from a board. Line
 * types and layers are named by their position in these tables, and entities refer to them by the
 * same numbers, so reordering a table changes how entities are drawn.
 */
#include "exchange/dxf/preamble.h"

#include <array>
#include <utility>

namespace etchwork::exchange::dxf {
namespace {

// Each with the value of both its coordinates.
constexpr std::pair<std::string_view, std::string_view> kPointVariables[] = {
    {"$INSBASE", "0.0"},  {"$EXTMIN", "-16.0"}, {"$EXTMAX", "16.0"},
    {"$LIMMIN", "-16.0"}, {"$LIMMAX", "16.0"},
};

struct Setting {
  std::string_view name;
  std::string_view code;
  std::string_view value;
};

constexpr Setting kSettings[] = {
    {"$REGENMODE", kNumber, "1"}, {"$AUNITS", kNumber, "0"}, {"$AUPREC", kNumber, "2"},
    {"$ANGBASE", kAngle, "0.0"},  {"$ANGDIR", kNumber, "0"},
};

// The period is the sum of dashes and gaps without their signs, as in DashDot: 0 + 0.04 + 0.04 +
// 0.04 = 0.12. The dash count must match the entries filled in, since WriteLineType goes by it,
// and cannot exceed four.
struct LineType {
  std::string_view description;
  std::string_view period;
  int dash_count;
  std::array<std::string_view, 4> dashes;  // Gaps are negative.
};

constexpr LineType kLineTypes[kLineTypeCount] = {
    {"Solid", "0.0", 0, {}},
    {"Dot", "0.04", 2, {"0", "-0.04"}},
    {"DashDot", "0.12", 4, {"0", "-0.04", "0.04", "-0.04"}},
    {"Dash1", "0.08", 2, {"0.04", "-0.04"}},
    {"Dash2", "0.12", 2, {"0.08", "-0.04"}},
    {"Dash3", "0.16", 2, {"0.12", "-0.04"}},
    {"Dash4", "0.20", 2, {"0.16", "-0.04"}},
};

// One short of the truth. Readers take it as a mere hint.
constexpr int kStatedLineTypeCount = 6;
// Goes out as the number 65, not as the letter.
constexpr int kStandardAlignment = 'A';

// Layers 0 to 14 take their number plus one, layer 15 starts again at 1, and the pad layers 16 to
// 20 run from 1 to 5.
constexpr int kLayerColours[kDrawingLayerCount] = {1,  2,  3,  4,  5, 6, 7, 8, 9, 10, 11,
                                                   12, 13, 14, 15, 1, 1, 2, 3, 4, 5};

void WriteLineType(DxfFile& file, int number) {
  const LineType& type = kLineTypes[number];
  Groups entry = file.Start("LTYPE");
  entry.Digits(kName, number).Digits(kNumber, 0).Word(kDescription, type.description);
  entry.Digits(kAlignment, kStandardAlignment).Digits(kDashCount, type.dash_count);
  entry.Word(kSize, type.period);
  for (int dash = 0; dash < type.dash_count; ++dash) {
    entry.Word(dash == 0 ? kFirstDash : kDash, type.dashes[dash]);
  }
  file.Write(entry);
}

}  // namespace

void WriteHeaderSection(DxfFile& file) {
  // Header variables start with code 9 and not 0, so the whole section up to ENDSEC fits in one
  // record.
  Groups header = file.Start("SECTION");
  header.Word(kName, "HEADER");
  for (const auto& [name, value] : kPointVariables) {
    header.Word(kVariable, name).Word(kX[0], value).Word(kY[0], value);
  }
  for (const auto& [name, code, value] : kSettings) header.Word(kVariable, name).Word(code, value);
  file.Write(header);
  file.EndSection();
}

void WriteTablesSection(DxfFile& file) {
  file.BeginSection("TABLES");
  file.Write(file.Start("TABLE").Word(kName, "LTYPE").Digits(kNumber, kStatedLineTypeCount));
  for (int number = 0; number < kLineTypeCount; ++number) WriteLineType(file, number);
  file.Write(file.Start("ENDTAB"));

  // The layers come after the line types because each entry refers to line type 0.
  file.Write(file.Start("TABLE").Word(kName, "LAYER").Digits(kNumber, kDrawingLayerCount));
  for (int number = 0; number < kDrawingLayerCount; ++number) {
    Groups entry = file.Start("LAYER");
    entry.Digits(kName, number).Digits(kNumber, 0);
    file.Write(entry.Digits(kColour, kLayerColours[number]).Digits(kLineType, 0));
  }
  file.Write(file.Start("ENDTAB"));
  file.EndSection();
}

}  // namespace etchwork::exchange::dxf
