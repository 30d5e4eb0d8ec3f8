/*
 * Checks the kernel's services for components, for the pages they lie on and for their schematic
 * counterparts. The fixture places one component with a symbol of two pads; the tests change it
 * through the kernel and read the result back, once for each of the two calling conventions. New
 * components land on the current page, so the order of selecting pages and creating components
 * matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_kernel.h"

namespace etchwork {
namespace {

using testing::ElementsAre;

std::vector<std::string> NamesOf(Walk<Component> walk) {
  std::vector<std::string> names;
  for (const Component& component : walk) names.push_back(component.name);
  return names;
}

// Page 1 holds "U1" at (1000, 2000), which has two pins.
class Components : public testing::TestWithParam<Convention> {
 protected:
  Components() {
    kernel.CreatePage(kBoardPage, "DEMO");
    for (const Point at : {Point{0, 0}, Point{100, 50}}) {
      kernel.AddSymbolPad(symbol, at, {60, 70, 40, 0, 30, 20, 1}, 1000);
    }
    kernel.SetPadShape(symbol, 2, SetBits(kSquareComponentLayer | kSquareComponentMask));
    kernel.SetComponentSymbol(part, symbol);
    kernel.MoveComponent(part, {1000, 2000});
  }

  void OpenPage(PageId page, std::string_view name) {
    kernel.CreatePage(page, name);
    kernel.SelectPage(page);
  }

  // The members below are made with this kernel before the constructor body runs, so it must stay
  // declared first, and the symbol and component exist by the time the pads are added.
  TestKernel kernel{GetParam()};
  const SymbolId symbol = kernel.CreateSymbol("TWO").value();
  const ComponentId part = kernel.CreateComponent("U1").value();
};

INSTANTIATE_TEST_SUITE_P(, Components,
                         testing::Values(Convention::kByValue, Convention::kByReference));

TEST_P(Components, PinsFollowRotationAndMirror) {
  // Pin 2 lies at (100, 50) in the symbol. It is turned by quarters counter-clockwise first and
  // mirrored in x afterwards: way 5 turns it to (-50, 100), mirrors it to (50, 100) and so ends at
  // (1050, 2100).
  const Point expected[] = {{1100, 2050}, {950, 2100},  {900, 1950},  {1050, 1900},
                            {900, 2050},  {1050, 2100}, {1100, 1950}, {950, 1900}};
  for (int way = 0; way < 8; ++way) {
    const Placement placement{{1000, 2000}, way % 4, way >= 4};
    kernel.SetComponentOrientation(part, placement);
    EXPECT_EQ(Placement(*kernel.GetComponentPlacement(part)), placement);
    EXPECT_EQ(kernel.GetComponentPin({part, 2})->at, expected[way]);
    EXPECT_EQ(kernel.FromComponentFrame(part, {100, 50}), expected[way]);
    EXPECT_EQ(kernel.ToComponentFrame(part, expected[way]), (Point{100, 50}));
  }
  // The last way has rotation 3 and is mirrored, which the style packs as 3 + 4 = 7.
  EXPECT_EQ(kernel.GetComponentPlacement(part)->style, 7);
  EXPECT_EQ(kernel.ComponentPins(part).ToVector().size(), 2U);
}

TEST_P(Components, AMirroredOneHasItsPadsAndItsNameOnTheOtherSide) {
  // The position in this placement is left at its default, yet the component stays at (1000,
  // 2000): only rotation and mirroring are taken from it.
  kernel.SetComponentOrientation(part, {.rotation = 1, .mirrored = true});
  // Mirroring swaps the first two pairs of pad sizes, 60 by 70 and 40 by 0, and moves the two
  // square flags to the bits of the other side, 48.
  EXPECT_EQ(kernel.GetComponentPin({part, 2}),
            (PadRecord{2, {1050, 2100}, {40, 0, 60, 70, 30, 20, 1}, 48}));

  const NameLabel label{{200, 300}, {Layer::kComponentPrint, 2, 0}};
  kernel.MoveComponentName(part, label.offset);
  kernel.SetNameStyle(part, label.style);
  EXPECT_EQ(kernel.GetNameLabel(part), label);

  // The name reaches from (1300, 2200) 160 upwards and 120 to the right.
  const PickWindow on_name{{1420, 2360}};
  // The name's offset turns with the component: (200, 300) becomes (-300, 200) and then, mirrored,
  // (300, 200). The window touches the far corner of the name, which still counts as a hit.
  EXPECT_EQ(kernel.PickComponentName(on_name).value().label, label);
  EXPECT_FALSE(kernel.PickComponentName({{1299, 2300}}));
  // The style names the component print, but the mirrored name is shown and picked on the solder
  // print, so hiding that layer makes it unreachable.
  kernel.state.layers[LayerNumber(Layer::kSolderPrint)].shown = false;
  EXPECT_FALSE(kernel.PickComponentName(on_name));
}

TEST_P(Components, PinsArePickedByNearnessByOrderOrBySize) {
  const ComponentId twin = *kernel.CreateComponent("U2");
  kernel.SetComponentSymbol(twin, symbol);
  kernel.MoveComponent(twin, {1150, 2100});

  // The window holds both pins of U1 and the first pin of U2 at (1150, 2100). The nearest to its
  // middle is pin 2 of U1, only (10, 10) away, while the walk in order meets pin 1 first.
  const PickWindow window = PickWindow::Around({1090, 2040}, 100);
  EXPECT_EQ(kernel.PickComponent(window)->pin, (PinId{part, 2}));
  EXPECT_EQ(kernel.NextPinAt(window)->pin, (PinId{part, 1}));
  EXPECT_EQ(kernel.NextPinAt(window, {part, 3})->component_name, "U2");
  EXPECT_FALSE(kernel.NextPinAt(window, {twin, 2}));
  // A pad reaches 35 from its pin, half of its greatest size of 70. Pin 2 at (1100, 2050)
  // therefore ends at (1135, 2085), and one unit further misses.
  EXPECT_EQ(kernel.NextPinInWindow({part}, {{1135, 2085}}).value().number, 2);
  EXPECT_FALSE(kernel.NextPinInWindow({part}, {{1136, 2085}}));
}

TEST_P(Components, AnEmptyBoxIsReplaced) {
  const Box pads{{965, 1965}, {1135, 2085}};
  EXPECT_EQ(kernel.GetComponentBox2(part), pads);

  kernel.AddSymbolElement(symbol, SymbolElement::MakeCircle({}, 10, Layer::kComponentPrint, 0));
  EXPECT_EQ(kernel.GetComponentBox1(part), pads);
  // Without a drawing the second box falls back on that of the pads. The circle of radius 10 now
  // gives it an extent of its own.
  EXPECT_EQ(kernel.GetComponentBox2(part), (Box{{990, 1990}, {1010, 2010}}));

  kernel.DeleteSymbol(symbol);
  // With its symbol gone the component remains, and its box shrinks to the point where it stands.
  EXPECT_EQ(kernel.GetComponentBox1(part), (Box{{1000, 2000}, {1000, 2000}}));
  EXPECT_FALSE(kernel.GetComponentPin({part, 1}));
}

TEST_P(Components, AWalkStaysOnItsPage) {
  OpenPage(kArtworkPage, "LOMPAR");
  const ComponentId job = *kernel.CreateComponent("#PARAM");
  kernel.CreateComponent("#C.L");
  // An empty id starts the walk on the current page. The id kept here is that of "#C.L", and the
  // walk can go on from it even after another page is selected.
  const ComponentId cursor = kernel.NextComponentId({})->next;

  kernel.SelectPage(kBoardPage);
  EXPECT_EQ(kernel.NextComponentId(cursor)->name, "#C.L");
  EXPECT_THAT(NamesOf(kernel.Components()), ElementsAre("U1"));
  EXPECT_FALSE(kernel.FindComponent("#PARAM"));
  EXPECT_EQ(kernel.FindComponent("#PARAM", PageScope::kAnyPage)->page, kArtworkPage);
  EXPECT_EQ(kernel.GetComponent(job)->name, "#PARAM");
  // The count takes in all pages, unlike the walk above.
  EXPECT_EQ(kernel.CountComponents().count, 3);
}

TEST_P(Components, PagesRememberWhichWasCurrentBefore) {
  OpenPage(kArtworkPage, "OLD");
  // Selecting the current page again must not make it its own predecessor, and the failed
  // selection below must change neither page.
  kernel.SelectPage(kArtworkPage);
  EXPECT_FALSE(kernel.SelectPage(kCheckPage));
  EXPECT_EQ(kernel.GetCurrentPage().id, kArtworkPage);
  EXPECT_EQ(kernel.GetCurrentPage().previous, kBoardPage);
  EXPECT_FALSE(kernel.CreatePage(kArtworkPage, "") || kernel.CreatePage(PageId(256), ""));

  kernel.RenamePage(kArtworkPage, "LOMPAR  ");
  kernel.SetPageFlags(kArtworkPage, SetBits(3));
  kernel.SetPageView(kArtworkPage, {4, 5}, 6);
  EXPECT_EQ(kernel.GetPageName(*kernel.FindPage("LOMPAR")),
            (Page{kArtworkPage, "LOMPAR  ", 3, {4, 5}, 6}));

  kernel.state.database.pages = {};
  OpenPage(kDevicePage, "*CRF");
  // The board page becomes current even though it no longer exists, in contrast to the absent
  // check page above, which left the current page alone.
  EXPECT_FALSE(kernel.SelectPage(kBoardPage));
  EXPECT_EQ(kernel.GetCurrentPage().id, kBoardPage);
  EXPECT_FALSE(kernel.GetCurrentPage().exists);
}

TEST_P(Components, ValuesArePiecesOfFourBytes) {
  const std::string packed_one("\0\0\0\x81", 4);
  kernel.AddComponentValue(part, "gone");
  kernel.AddComponentValue(part, "old");
  // The last argument is a position, so this piece goes in front: packed, "gone", "old". Deleting
  // the second leaves "old" there, which then becomes "1k", padded to four bytes.
  kernel.AddComponentValue(part, packed_one, 1);
  kernel.DeleteComponentValue(part, 2);
  kernel.SetComponentValue(part, 2, "1k");
  EXPECT_FALSE(kernel.SetComponentValue(part, 3, "none"));
  EXPECT_EQ(kernel.ComponentValueText(part), packed_one + "1k  ");
  EXPECT_EQ(kernel.GetComponent(part)->value_count, 2);
}

TEST_P(Components, IdsAreReusedButTheOrderIsThatOfCreation) {
  kernel.RenameComponent(part, "R1");
  const ComponentId second = *kernel.CreateComponent("R2");
  const ComponentId third = *kernel.CreateComponent("R3");
  kernel.CreateSymbol("", OwnSymbol(second));
  kernel.DeleteComponent(second);
  EXPECT_FALSE(kernel.GetSymbol(OwnSymbol(second)));
  EXPECT_EQ(kernel.FreeComponentNumber("R", 1), 2);
  // The blank after the prefix is ignored, and R3 is taken, so the answer is 4.
  EXPECT_EQ(kernel.FreeComponentNumber("R ", 3), 4);
  EXPECT_FALSE(kernel.FreeComponentNumber("ABCD", 10000));

  EXPECT_EQ(kernel.CreateComponent("C1      "), second);
  // C1 got the freed id 2 but comes last, because the walk follows creation and not the ids. For
  // the same reason the search for the doubled name "R3" finds the older component.
  EXPECT_THAT(NamesOf(kernel.Components()), ElementsAre("R1", "R3", "C1"));
  kernel.RenameComponent(second, "R3");
  EXPECT_EQ(kernel.FindComponent("R3")->id, third);
  EXPECT_FALSE(kernel.CreateComponent("", third) || kernel.CreateComponent("", ComponentId(10000)));

  // The walk has to survive the deletion of the very component that it has just delivered.
  for (const Component& each : kernel.Components()) kernel.DeleteComponent(each.id);
  kernel.CreateComponent("NEW");
  EXPECT_THAT(NamesOf(kernel.Components()), ElementsAre("NEW"));
}

TEST_P(Components, UsersAndFlagsReachAcrossPages) {
  const DeviceId device(1);
  kernel.SetComponentDevice(part, device);
  OpenPage(kDevicePage, "*CRF");
  kernel.CreateComponent("HIDDEN");
  // This clears the flag on the other page as well, as U1 shows at the end. "GR: 1" is created
  // afterwards and so starts out shown.
  kernel.SetAllComponentFlags(ClearBits(kComponentShown));
  kernel.SetComponentDevice(*kernel.CreateComponent("GR: 1"), device);

  EXPECT_THAT(NamesOf(kernel.Components(WithBits(kComponentShown))), ElementsAre("GR: 1"));
  EXPECT_THAT(NamesOf(kernel.DeviceUsers(device)), ElementsAre("U1", "GR: 1"));
  EXPECT_THAT(NamesOf(kernel.SymbolUsers(symbol)), ElementsAre("U1"));
  kernel.SetComponentFlags(part, {kComponentLocked, 0});
  EXPECT_EQ(kernel.GetComponent(part)->flags, kComponentNameVisible | kComponentLocked);
}

TEST_P(Components, DeletingAGateOrALinkClearsWhatPointsBackAtIt) {
  const SchematicComponentId link = LinkOf(part);
  // Component 2 does not exist, so its link takes no elements.
  EXPECT_FALSE(kernel.AddSchematicComponentElement(LinkOf(ComponentId(2)), {}));
  for (int group = 1; group <= 2; ++group) {
    const auto name = "L" + std::to_string(kernel.FreeSchematicNumber("L", 1).value());
    const SchematicComponentId gate = kernel.CreateSchematicComponent(name).value();
    kernel.SetSchematicDevice(gate, DeviceId(7), group);
    kernel.AddSchematicComponentElement(gate, {0, part.number(), group});
    kernel.AddSchematicComponentElement(link, {});
    kernel.SetSchematicElement(link, group, {1, gate.number(), 0});
  }
  kernel.SetAllSchematicFlags(SetBits(3));
  kernel.SetSchematicComponentFlags(link, ClearBits(1));
  EXPECT_EQ(kernel.GetSchematicComponent(link)->flags, 2);
  EXPECT_EQ(kernel.Gates().ToVector().size(), 2U);
  EXPECT_FALSE(kernel.FindSchematicComponent("U1"));
  const SchematicComponent second = kernel.FindSchematicComponent("L2").value();
  EXPECT_THAT(second, testing::FieldsAre(SchematicComponentId(2), "L2", 3, DeviceId(7), 2, 1));

  kernel.DeleteSchematicComponent(SchematicComponentId(1));
  // Only the reference to the deleted gate is set to zero. The element itself stays, so the second
  // one keeps its index.
  EXPECT_EQ(kernel.GetSchematicComponentElement(link, 1), (SchematicElement{1, 0, 0}));
  EXPECT_EQ(kernel.GetSchematicComponentElement(link, 2), (SchematicElement{1, 2, 0}));
  kernel.DeleteSchematicComponent(link);
  // Deleting the link from the other end clears the whole element in the gate that pointed at the
  // component.
  EXPECT_EQ(kernel.GetSchematicComponentElement(second.id, 1), SchematicElement{});
}

}  // namespace
}  // namespace etchwork
