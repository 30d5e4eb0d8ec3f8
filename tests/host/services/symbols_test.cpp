/*
 * Checks the store of symbols with their pads, elements, files and placements, and the free texts
 * of a page. Each test starts with an empty symbol "RES" and builds on it, so the ids and indices
 * expected later follow from the order of the calls before them. Pads are renumbered when one is
 * deleted, whereas elements keep their indices and leave gaps. Lookups by index count from 1, and
 * a start index given to a search is itself included. The tests run under both calling
 * conventions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_kernel.h"

namespace etchwork {
namespace {

using testing::ElementsAre;
using enum Layer;

class Symbols : public testing::TestWithParam<Convention> {
 protected:
  // Returns 0 when the kernel refuses the line. Indices begin at 1, so the result also serves as a
  // yes or no.
  int AddLine(Layer layer = kComponent, int width = 12) {
    const auto line = SymbolElement::MakeLine({0, 0}, {100, 100}, layer, width);
    return kernel.AddSymbolElement(symbol, line).value_or(0);
  }

  // Works in the symbol's own coordinates, with a reach of 2 about the point, and gives 0 when
  // nothing is hit.
  int PickAt(Point at) {
    const auto hit = kernel.PickUnplacedElement(symbol, 0, kAllElements, PickWindow::Around(at, 2));
    return hit ? hit->index : 0;
  }

  TestKernel kernel{GetParam()};
  const SymbolId symbol = kernel.CreateSymbol("RES").value();
};

INSTANTIATE_TEST_SUITE_P(, Symbols,
                         testing::Values(Convention::kByValue, Convention::kByReference));

// A name's x, y and number lie in the first five size bytes, low byte first: -20 is 236 and 255,
// 300 is 44 and 1, and the number is 1.
TEST_P(Symbols, EntryNamesAndPadSizesAreTwoViewsOfTheSameBytes) {
  const EntryName name{{-20, 300}, 1};
  const PadSizes sizes{236, 255, 44, 1, 1, 0, 0};
  kernel.AddSymbolEntry(symbol, {100, 0}, name);
  kernel.AddSymbolPad(symbol, {0, 0}, sizes, 2);
  kernel.SetPadShape(symbol, 2, {20, kAllSquareBits});

  EXPECT_THAT(kernel.SymbolPads(symbol).ToVector(),
              ElementsAre(PadRecord{1, {100, 0}, sizes, 0}, PadRecord{2, {0, 0}, sizes, 20}));
  EXPECT_EQ(kernel.GetSymbolEntry(symbol, 2)->Name(), name);
  EXPECT_EQ(kernel.GetPadBox(symbol), (Box{{0, 0}, {100, 0}}));

  // A size is one byte, so 288 is kept as 32. Writing the name afterwards replaces the first five
  // bytes and must leave the hole and its category alone.
  kernel.SetPadValues(symbol, 1, {.hole = 256 + 32, .hole_category = 2});
  kernel.SetEntryName(symbol, 1, name);
  EXPECT_EQ(kernel.GetSymbolEntry(symbol, 1)->sizes, (PadSizes{236, 255, 44, 1, 1, 32, 2}));
}

TEST_P(Symbols, PadsAreNumberedWithoutGaps) {
  kernel.AddSymbolPad(symbol, {10, 0}, {});
  kernel.AddSymbolPad(symbol, {20, 0}, {});
  // Inserted at 1, so the pads stand at 30, 10 and 20. Deleting the second leaves 30 and 20, and
  // the first of these then moves to 25, 5.
  kernel.AddSymbolPad(symbol, {30, 0}, {}, 1);
  kernel.DeleteSymbolPad(symbol, 2);
  kernel.MoveSymbolPad(symbol, 1, {25, 5});

  // The window reaches from 15 to 25 in x, and the pad at 25, 5 on its very corner still counts.
  const PickWindow window = PickWindow::Around({20, 0}, 5);
  EXPECT_EQ(kernel.GetSymbol(symbol)->pad_count, 2);
  EXPECT_EQ(kernel.PickSymbolPad(symbol, window)->at, (Point{25, 5}));
  EXPECT_EQ(kernel.PickSymbolPad(symbol, window, 2)->at, (Point{20, 0}));
  EXPECT_FALSE(kernel.PickSymbolPad(symbol, window, 3));
  EXPECT_EQ(kernel.GetPadBox(symbol, {}, 3), Box::Empty());
}

TEST_P(Symbols, ElementsKeepTheirIndicesAndAreChosenByClass) {
  // With no element yet there is nothing to copy.
  EXPECT_FALSE(kernel.AppendLastElement(symbol));
  EXPECT_EQ(AddLine(), 1);
  auto name = SymbolElement::MakeText({200, 200}, "COMPNAME", kComponentPrint, 1, 0);
  name.flags = kAttributeText;
  name.link = kNameTextLink;
  name.index = kernel.AddWholeElement(symbol, name).value();

  EXPECT_EQ(kernel.FindSymbolElement(symbol, 0, kAttributeText, kNameTextLink), name);
  EXPECT_FALSE(kernel.FindSymbolElement(symbol, 0, kDrawnElements, kNameTextLink));
  EXPECT_EQ(kernel.NewLinkNumber(symbol), 2);

  // Element 2 keeps its index, and a search from 1 steps over the gap. The copy of the last
  // element gets 3, not the freed 1, and differs from its original in the index alone.
  kernel.DeleteSymbolElement(symbol, 1);
  EXPECT_EQ(kernel.NextPlacedElement(symbol, 1, {.origin = {5, 5}})->index, 2);
  EXPECT_EQ(kernel.AppendLastElement(symbol), 3);
  name.index = 3;
  EXPECT_EQ(kernel.NextSymbolElement(symbol, 3), name);

  // An element without flags belongs to no class, so a search by class misses it, while a walk
  // without a filter still gives both.
  kernel.SetAllElementFlags(symbol, ClearBits(kAllElements));
  EXPECT_FALSE(kernel.SymbolElements(symbol, kAllElements).First());
  EXPECT_EQ(kernel.PlacedElements(symbol, {}).ToVector().size(), 2U);
}

// Each element is added with its kind and text only, then filled in by the two calls. The negative
// extent and sweep, and the blanks around the text, must come back as given. The last argument of
// the style call matters for the text alone; the other four kinds must show no trace of it.
TEST_P(Symbols, EveryKindOfElementCanBeChanged) {
  for (SymbolElement wanted : {SymbolElement::MakeLine({1, 2}, {3, 4}, kSolder, 5),
                               SymbolElement::MakeRectangle({1, 2}, {-3, 4}, kSolder, 5),
                               SymbolElement::MakeArc({{1, 2}, 3, 4, -5}, kSolder, 6),
                               SymbolElement::MakeCircle({1, 2}, 3, kSolder, 4),
                               SymbolElement::MakeText({1, 2}, " a ", kSolder, 3, 2)}) {
    wanted.index =
        kernel.AddSymbolElement(symbol, {.kind = wanted.kind, .text = wanted.text}).value();
    kernel.SetElementGeometry(symbol, wanted.index, wanted);
    kernel.SetElementStyle(symbol, wanted.index, wanted.layer, wanted.width, 2);
    EXPECT_EQ(kernel.NextSymbolElement(symbol, wanted.index), wanted);
  }
}

// The corner 10, 20 turns to -20, 10, is mirrored to 20, 10 and then shifted to 1020, 2010.
// Mirroring first would give another place. The arc keeps its sweep of 120 but gets a new start,
// because mirroring reverses its direction and the old end becomes the beginning.
TEST_P(Symbols, PlacementTurnsAndThenMirrors) {
  kernel.AddSymbolElement(symbol, SymbolElement::MakeRectangle({10, 20}, {100, 50}, kComponent, 0));
  kernel.AddSymbolElement(symbol,
                          SymbolElement::MakeArc({{0, 0}, 100, 0, 120}, kComponentPrint, 0));
  const Placement placement{{1000, 2000}, 1, true};

  const auto placed = kernel.PlacedElements(symbol, placement).ToVector();
  ASSERT_EQ(placed.size(), 2U);
  EXPECT_EQ(placed[0].at, (Point{1020, 2010}));
  EXPECT_EQ(placed[0].extent, (Point{50, 100}));
  EXPECT_EQ(placed[0].layer, kSolder);
  EXPECT_EQ(placed[1].AsArc(), (Arc{{1000, 2000}, 100, 240, 120}));
  EXPECT_EQ(placed[1].layer, kSolderPrint);
  // The arc adds only the part of the circle that it covers: it moves the left edge from the
  // rectangle's 1020 to 1000, where a whole circle would reach 900.
  EXPECT_EQ(kernel.GetElementBox(symbol, kBodyElements, placement),
            (Box{{1000, 2010}, {1070, 2110}}));
  EXPECT_EQ(kernel.GetElementBox(symbol, kAttributeText, placement), Box::Empty());
  EXPECT_EQ(kernel.PickPlacedElement(symbol, 0, placement, kAllElements, {{1060, 2100}}),
            placed[0]);
}

TEST_P(Symbols, TheBoxOfATextIsPlacedLikeAnyOtherBox) {
  const int index =
      *kernel.AddSymbolElement(symbol, SymbolElement::MakeText({7, 9}, "ABC", kComponent, 1, 1));
  for (const Layer layer : {kComponentPrint, kSolder}) {
    kernel.SetElementStyle(symbol, index, layer, 1, 1);
    const Box box = kernel.GetElementBox(symbol, kAllElements);
    // The eight ways are four turns, each plain and mirrored. A turn can make another corner the
    // least one, so the expected box is spanned anew from the two placed corners.
    for (int way = 0; way < 8; ++way) {
      const Placement placement{{500, 600}, way % 4, way >= 4};
      EXPECT_EQ(kernel.GetElementBox(symbol, kAllElements, placement),
                Box::Spanning(placement.Place(box.least), placement.Place(box.greatest)));
    }
  }
}

// The point 90, 10 lies in the box around the line but far from the line itself, so the rectangle
// is hit. The circle's radius of -100 counts as 100: 560, 60 is about 85 from its centre and hits,
// 590, 90 about 127 and misses, though it is within the surrounding square.
TEST_P(Symbols, PicksGoByTrueShapeOnShownLayers) {
  AddLine();
  kernel.AddSymbolElement(symbol, SymbolElement::MakeRectangle({0, 0}, {100, 100}, kSolder, 0));
  kernel.AddSymbolElement(symbol, SymbolElement::MakeCircle({500, 0}, -100, kComponent, 0));
  EXPECT_EQ(PickAt({50, 52}), 1);
  EXPECT_EQ(PickAt({90, 10}), 2);
  EXPECT_EQ(PickAt({560, 60}), 3);
  EXPECT_EQ(PickAt({590, 90}), 0);

  // Hiding a layer affects picking only; the element is still found by a walk.
  kernel.state.layers[LayerNumber(kSolder)].shown = false;
  EXPECT_EQ(PickAt({90, 10}), 0);
  EXPECT_EQ(kernel.NextPlacedElement(symbol, 2, {}, kDrawnElements)->index, 2);
}

TEST_P(Symbols, ALoadedSymbolCanTakeThePlaceOfAnother) {
  AddLine();
  const SymbolId other = *kernel.CreateSymbol("CAP");
  ASSERT_TRUE(kernel.SaveSymbolFile(symbol, "C:\\LIB\\RES.LAY"));
  EXPECT_FALSE(kernel.SaveSymbolFile(symbol, "C:\\NOWHERE\\RES.LAY"));
  const auto missing = kernel.LoadSymbolFile("C:\\LIB\\NONE.LAY");
  EXPECT_FALSE(missing || missing.out_of_room);

  // The loaded symbol is a new one beside its namesake, and a search by name gives the lower id.
  // It can take id 2 only after the holder of that id is deleted.
  const SymbolId loaded = kernel.LoadSymbolFile("C:\\LIB\\RES.LAY").id;
  EXPECT_EQ(loaded, SymbolId(3));
  EXPECT_EQ(kernel.FindSymbol("RES")->id, symbol);
  EXPECT_FALSE(kernel.RenumberSymbol(loaded, other));
  kernel.DeleteSymbol(other);
  EXPECT_TRUE(kernel.RenumberSymbol(loaded, other));
  kernel.RenameSymbol(other, "CAPACITORS");
  EXPECT_EQ(kernel.FindSymbol("CAPACITO")->id, other);
  EXPECT_FALSE(kernel.FindSymbol("CAP"));
  EXPECT_EQ(kernel.SymbolElements(other).ToVector(), kernel.SymbolElements(symbol).ToVector());

  // The dimension symbol has a reserved id: neither the search by name nor the walk below shows
  // it. The nameless symbol then gets id 3, which the renumbering has set free.
  EXPECT_TRUE(kernel.CreateSymbol("@DIM", kDimensionSymbol));
  EXPECT_FALSE(kernel.FindSymbol("@DIM"));
  EXPECT_EQ(kernel.CreateSymbol(""), SymbolId(3));
  std::vector<std::string> names;
  for (const Symbol& each : kernel.Symbols()) names.push_back(each.name);
  EXPECT_THAT(names, ElementsAre("RES     ", "CAPACITO", "        "));
}

TEST_P(Symbols, AFullStoreRefusesUntilRoomIsGivenBack) {
  // The new store replaces the one that held "RES", so the symbol is made again and takes the same
  // id. Symbol, line and pad share the three places, which makes the usage 1000 thousandths.
  kernel.state.database.symbols = host::SymbolStore(3);
  kernel.CreateSymbol("RES");
  AddLine();
  kernel.AddSymbolPad(symbol, {}, {});
  kernel.SaveSymbolFile(symbol, "C:\\LIB\\RES.LAY");

  EXPECT_EQ(kernel.GetLibraryUsage(), 1000);
  EXPECT_FALSE(AddLine() || kernel.AddSymbolPad(symbol, {}, {}) || kernel.CreateSymbol("CAP"));
  kernel.DeleteSymbolElement(symbol, 1);
  kernel.DeleteSymbolPad(symbol, 1);
  // The file needs three places and two are free. The usage of 333 afterwards shows that a failed
  // load leaves nothing behind.
  EXPECT_TRUE(kernel.LoadSymbolFile("C:\\LIB\\RES.LAY").out_of_room);
  EXPECT_EQ(kernel.GetLibraryUsage(), 333);
  kernel.DeleteSymbol(symbol);
  EXPECT_TRUE(kernel.LoadSymbolFile("C:\\LIB\\RES.LAY"));
}

// No symbol is marked as placed at first, so the tally is 0. With both marks the component line
// counts twice, once for each side; the print line and the rectangle do not count. On the solder
// side alone only the mirrored placement counts, and CountLibraryWidths starts again from zero, so
// the result is 1.
TEST_P(Symbols, ConductorsAreTalliedForEachSideOnWhichTheyArePlaced) {
  AddLine(kComponent, 12);
  AddLine(kComponentPrint, 12);
  kernel.AddSymbolElement(symbol, SymbolElement::MakeRectangle({}, {9, 9}, kComponent, 12));
  kernel.CountLibraryWidths(LayerFilter::Any());
  EXPECT_EQ(kernel.GetWidthTally(12), 0);

  kernel.SetAllSymbolFlags(SetBits(kSymbolPlacedUnmirrored));
  kernel.SetSymbolFlags(symbol, SetBits(kSymbolPlacedMirrored));
  kernel.AddSymbolWidths(symbol, LayerFilter::Any());
  EXPECT_EQ(kernel.GetWidthTally(12), 2);
  kernel.CountLibraryWidths(kSolder);
  EXPECT_EQ(kernel.GetWidthTally(12), 1);
}

TEST_P(Symbols, FreeTextsAreFoundByFlagsAndPlaceOnTheirOwnPage) {
  const TextHandle text = kernel.CreateText({500, 0}, "AB", {.layer = kSolder}).value();
  const TextHandle plain = kernel.CreateText({0, 900}, "", {}).value();
  kernel.SetTextFlags(text, SetBits(kTextErrorMark));
  kernel.SetTextTag(text, 5);

  EXPECT_THAT(kernel.Texts(WithBits(kTextErrorMark)).ToVector(),
              ElementsAre(FreeText{TextHandle(1), {500, 0}, {kSolder}, "AB", 33, 5, kBoardPage}));
  EXPECT_EQ(kernel.NextTextId(TextHandle(2))->handle, plain);
  // Two characters measure 80 by 60. Mirrored text runs to the left, hence -80, and a quarter turn
  // exchanges the two measures.
  EXPECT_EQ(kernel.MeasureText(0, 1, true, 2), (Point{-80, 60}));
  EXPECT_EQ(kernel.MeasureText(1, 1, false, 2), (Point{-60, 80}));
  // On the solder side the text runs left from 500 to 420, so 450 hits and 550, where it would lie
  // unmirrored, misses.
  EXPECT_TRUE(kernel.PickText(PickWindow::Around({450, 30}, 2), kTextShown));
  EXPECT_FALSE(kernel.PickText(PickWindow::Around({550, 30}, 2), kTextShown));

  kernel.CreatePage(kCheckPage, "@CHECK");
  // Walks see the selected page only, but a handle reaches a text on another page, for reading as
  // well as deleting. The freed handle is then given out again.
  kernel.SelectPage(kCheckPage);
  EXPECT_FALSE(kernel.Texts().First());
  EXPECT_TRUE(kernel.GetText(text));
  kernel.DeleteText(text);
  EXPECT_EQ(kernel.CreateText({}, "C", {}), text);
}

}  // namespace
}  // namespace etchwork
