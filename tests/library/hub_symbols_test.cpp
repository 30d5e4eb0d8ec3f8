// RAVOTS: its start, and its commands on the symbols of the local library.

#include "library/hub_fixture.h"

namespace etchwork {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// A program that only waits, so that a test sees what it was handed.
ProgramTable Waiting(std::string name) {
  // The table holds this one program, and waiting for a key keeps it from ending before the test
  // has looked at the parameters.
  return {{std::move(name), [](Machine& machine) { machine.keyboard.ReadKeyBlocking(); }}};
}

TEST(HubStart, CompletesTheSlotsAndPassesADirectEditOn) {
  HubJourney journey(Waiting("SIRMAK"));
  Kernel& kernel = journey.kernel();
  // The slot starts with a single width, so the start has to fill it up to sixteen without losing
  // the 77.
  kernel.CreateSlot(kTraceWidthSlot, "LINE");
  kernel.PutSlotElement(kTraceWidthSlot, {.c = 77});
  // Element 4 is missing and element 2 holds a value of its own. The start must put back the first
  // from the defaults and leave the second alone.
  kernel.DeleteSlotElement(kDefaultPadSlot, 4);
  kernel.SetSlotElement(kDefaultPadSlot, 2, 0, 99);
  kernel.SetParameter(kParamInchUnits, 0);
  kernel.SetParameter(kParamNonBoardView, 1);
  // With this set, the hub goes on to SIRMAK at once, without a pick.
  kernel.SetParameter(kParamSymbolEditReturn, 1);

  ASSERT_TRUE(journey.Play("expect program SIRMAK"));
  EXPECT_EQ(kernel.GetParameter(kParamNonBoardView), 0);
  EXPECT_THAT(kernel.SlotElements(kTraceWidthSlot), SizeIs(16));
  EXPECT_EQ(kernel.GetParameterWord(ParamTraceWidths(0)), 77);
  // 77 thousandths of an inch are 1.956 mm, shown in metric because the inch units were switched
  // off above.
  EXPECT_EQ(journey.Caption(25, 2), "*  1.956mm");  // A width with a D-code.
  EXPECT_EQ(kernel.GetParameter(kParamPadsInForce.layer_pad), 99);
  EXPECT_EQ(kernel.GetSlotElement(kDefaultPadSlot, 4)->d,
            kernel.GetParameter(kParamPadDefaults.hole));
}

TEST(HubStart, OpensTheMainMenuWhenTheSymbolToDisplayIsGone) {
  HubJourney journey;
  journey.AddSymbol("A");
  journey.kernel().SetParameter(kParamDeviceJob, 1);
  // The library's one symbol does not have the id 9, so there is nothing to display.
  journey.kernel().SetParameterWord(kParamSymbolEditId, 9);
  ASSERT_TRUE(journey.Play("expect \"LIB MEMORY USED IN\""));
  EXPECT_EQ(journey.kernel().GetParameter(kParamDeviceJob), 0);
}

TEST(HubStart, LeavesForItsNeighbours) {
  const std::pair<int, std::string> kExits[] = {
      {12, "YARDELO"}, {8, "TANFEL"}, {3, "LAYOUT"}, {1, "JOVANTIK"}};
  for (const auto& [item, program] : kExits) {
    // A fresh journey for each exit means that one departure can't influence the next, and the
    // table knows just the program expected.
    HubJourney journey(Waiting(program));
    EXPECT_TRUE(journey.Play("pick 0 " + std::to_string(item) + "\n expect program " + program));
  }
}

TEST(HubDisplay, StepsRoundTheLibraryAndGivesTheLayersBack) {
  HubJourney journey;
  // Hidden before the display opens, so that the test can tell a restored setting from one that
  // was merely left on.
  journey.kernel().SetLayerShown(Layer::kSolder, false);
  ASSERT_TRUE(journey.Play("pick 2 11"));
  EXPECT_EQ(journey.MessageLine(), "Local library empty");

  for (const char* name : {"A", "B", "C"}) journey.AddSymbol(name);
  // Stepping back from the first symbol leads to the last. Once C is deleted there, the view goes
  // round to A, and a click steps forward to B.
  ASSERT_TRUE(journey.Play(R"(
    pick 2 9
    type "X"
    expect "Symbol undefined"
    pick 2 11
    pick 11 13
    expect "Symbol ( 3 of 3):  C"
    pick 11 4
    pick "Yes"
    expect "Symbol ( 1 of 2):  A"
    click 0 0
    expect "Symbol ( 2 of 2):  B"
  )"));
  // The display is still open here and shows the layer. The hidden state comes back only after
  // leaving it.
  EXPECT_TRUE(journey.kernel().GetLayerShown(Layer::kSolder).shown);
  ASSERT_TRUE(journey.Play("pick 11 1\n pick 0 17\n pick 8 1\n expect \"Start menu\""));
  EXPECT_FALSE(journey.kernel().GetLayerShown(Layer::kSolder).shown);
}

TEST(HubDisplay, ComesUpAgainAfterAnEdit) {
  HubJourney journey;
  for (const char* name : {"A", "B", "C"}) journey.AddSymbol(name);
  // The edit starts from B, not from the first symbol, so a display that forgot its place would
  // come back with A.
  EXPECT_TRUE(journey.Play(R"(
    pick 2 11
    pick 11 14
    pick 11 8
    pick "Yes"
    expect program SIRMAK
    pick 20 1
    expect "Symbol ( 2 of 3): *B"
    pick 11 1
    pick 0 17
    pick 8 1
    expect "Start menu"
  )"));
}

TEST(HubEdit, ANewSymbolGetsItsTextsAndAPad) {
  for (const int side : {0, 1}) {
    HubJourney journey(Waiting("SIRMAK"));
    Kernel& kernel = journey.kernel();
    kernel.SetParameter(kParamSide, side);
    ASSERT_TRUE(journey.Play(R"(
      pick 8 17
      type "FRESH"
      expect "Edit new symbol <FRESH   > ?"
      pick "Yes"
      expect program SIRMAK
    )"));

    // The id in the parameter is how the hub tells the editor which symbol to open.
    const Symbol symbol = *kernel.GetSymbol(SymbolId(kernel.GetParameterWord(kParamSymbolEditId)));
    EXPECT_EQ(symbol.pad_count, 1);
    // This compares two truths: the hole is zero on the schematic side and nowhere else.
    EXPECT_EQ(kernel.GetSymbolEntry(symbol.id, 1)->sizes.hole == 0, side == 1);
    const auto texts = kernel.SymbolElements(symbol.id, kAttributeText).ToVector();
    // Three texts on the layout side, two on the schematic side. It is an ASSERT because texts[1]
    // is read next.
    ASSERT_THAT(texts, SizeIs(3 - side));
    EXPECT_EQ(texts[1].text, "COMPDESC");
    EXPECT_EQ(texts[1].at.x, side == 0 ? 400 : 200);
    EXPECT_EQ(LayerNumber(texts[1].layer), side == 0 ? 0 : 2);
  }
}

TEST(HubEdit, DecliningLeavesNothingBehind) {
  HubJourney journey;
  const SymbolId logo = journey.AddSymbol("LOGO", 0);
  // One circle and no pads: a symbol to which an edit begun too early could add a pad, which the
  // count below would show.
  journey.kernel().AddSymbolElement(logo, SymbolElement::MakeCircle({}, 90, Layer{}, 0));
  ASSERT_TRUE(journey.Play(R"(
    pick 8 17
    type "LOGO"
    expect "Edit existing <LOGO    > ?"
    pick "No"
    pick 8 17
    type "FRESH"
    pick "No"
  )"));
  EXPECT_THAT(journey.SymbolNames(), ElementsAre("LOGO"));
  EXPECT_EQ(journey.kernel().GetSymbol(logo)->pad_count, 0);
  EXPECT_THAT(journey.kernel().SymbolElements(logo).ToVector(), SizeIs(1));
}

TEST(HubEdit, CopiesAndRenamesWithoutLosingASymbol) {
  HubJourney journey;
  const SymbolId source = journey.AddSymbol("A", 3);
  const SymbolId target = journey.AddSymbol("B");
  // A copy onto itself and a rename to a name in use are refused, while a copy onto another symbol
  // asks first.
  ASSERT_TRUE(journey.Play(R"(
    pick 8 3
    type "A"
    type "A"
    expect "Other <A> exists "
    pick "Continue"
    pick 8 3
    type "A"
    type "B"
    expect "<B>  EXIST. Copy ? "
    pick "Yes"
    pick "Continue"
    pick 8 7
    type "X"
    expect "<X       > SYMBOL UNDEFINED "
    pick "Continue"
    pick 8 7
    type "A"
    type "B"
    expect "Other <B       > exists "
    pick "Continue"
    pick 8 7
    type "A"
    type "C"
    pick "Yes"
  )"));
  // The renamed symbol keeps its place in the library as well as its id, so C comes before B.
  EXPECT_THAT(journey.SymbolNames(), ElementsAre("C", "B"));
  EXPECT_EQ(journey.kernel().GetSymbol(source)->pad_count, 3);
  // B began with one pad. The copy gave it the three of A under its old id, so its users stay
  // attached.
  EXPECT_EQ(journey.kernel().GetSymbol(target)->pad_count, 3);
}

TEST(HubUsage, OnlyUnusedSymbolsAreDeleted) {
  HubJourney journey;
  for (const char* name : {"A", "B", "C", "D", "E"}) journey.AddSymbol(name);
  // Ids count up from 1 in a new library, so 3 is C.
  for (const char* name : {"U1", "U2"}) journey.AddComponent(name, SymbolId(3));
  // Two steps lead from A to C in the usage report. The list of unused symbols then deletes its
  // four when continued, and C refuses even a direct deletion.
  ASSERT_TRUE(journey.Play(R"(
    pick 4 13
    expect "Library symbol: A        not used"
    field "Continue...."
    field "Continue...."
    expect "U1        U2"
    expect "Can't be deleted"
    field "Cancel"
    pick 4 8
    expect "A       B       D       E"
    field "Continue...."
    pick 8 5
    type "C"
    pick "Yes"
    expect "Used in U1 - can't erase"
    pick "Continue"
    pick 4 14
    type "C"
    expect "Library symbol: C        used in:"
  )"));
  EXPECT_THAT(journey.SymbolNames(), ElementsAre("C"));
}

TEST(HubUsage, AReportTakesThePrefix) {
  HubJourney journey;
  for (const char* name : {"DIP8", "SO8"}) journey.AddSymbol(name);
  ASSERT_TRUE(journey.Play("pick 90 9\n pick 1 16\n type \"SO\"\n expect \"SO8\""));
  EXPECT_THAT(journey.ScreenText(), testing::Not(HasSubstr("DIP8")));
}

TEST(HubPads, SizesGoToEveryPadAndLeaveTheShapes) {
  HubJourney journey;
  Kernel& kernel = journey.kernel();
  const SymbolId symbols[] = {journey.AddSymbol("A", 2), journey.AddSymbol("B", 2)};
  // One pad gets a shape beforehand, to show that setting sizes does not reset it.
  kernel.SetPadShape(symbols[1], 2, SetBits(kSquareSolderLayer));
  // .070 inch turns into 1.778 mm after the change of units. The 6.5 is refused and asked for
  // again, and 6.4 mm is stored as 252, since 6.4 / 0.0254 is 251.97.
  ASSERT_TRUE(journey.Play(R"(
    pick 0 10
    pick 60 14
    type ".070"
    expect " .070rnd"
    pick 60 18
    expect " 1.778rnd"
    pick 60 6
    type "6.5"
    expect "Out of range !!!"
    type "6.4"
    pick 60 4
    type "9"
    pick 60 2
    expect "Total: 2 symbols processed"
    pick 60 1
    expect "Start menu"
  )"));

  const int mask = kernel.GetParameter(kParamPadDefaults.mask_pad);
  const PadSizes sizes{70,
                       mask,
                       kernel.GetParameter(kParamPadDefaults.layer_pad),
                       mask,
                       kernel.GetParameter(kParamPadDefaults.middle_pad),
                       252,
                       1};
  // Position and number must stay as they were, since only the sizes are replaced.
  EXPECT_EQ(kernel.GetSymbolEntry(symbols[0], 1), (PadRecord{1, {0, 50}, sizes, 0}));
  EXPECT_EQ(kernel.GetSymbolEntry(symbols[1], 2),
            (PadRecord{2, {100, 50}, sizes, kSquareSolderLayer}));
}

TEST(HubPads, LeaveTheirNoteAndTheDisplayWaitsWithTheirCount) {
  HubJourney journey;
  journey.AddSymbol("A");
  journey.kernel().ShowStatusText("Board X");
  ASSERT_TRUE(journey.Play("pick 0 10\n pick 60 14\n type \".070\""));
  EXPECT_THAT(journey.StatusLine(), HasSubstr("Diameter range from"));

  // The text is put back so that the second half can tell whether the shape menu writes over it
  // too.
  journey.kernel().ShowStatusText("Board X");
  ASSERT_TRUE(journey.Play("pick 60 1\n pick 2 11\n pick 11 5\n pick 61 2"));
  // The count stays until the next command. Showing the symbol's caption straight away would wipe
  // it before it could be read.
  EXPECT_EQ(journey.MessageLine(), "Total: 1 pads processed");
  EXPECT_EQ(journey.StatusLine(), "Board X");
  ASSERT_TRUE(journey.Play("pick 11 14"));
  EXPECT_THAT(journey.MessageLine(), HasSubstr("Symbol ( 1 of 1): "));
}

TEST(HubPads, ShapesGoToTheSymbolOnViewAlone) {
  HubJourney journey;
  const SymbolId shown = journey.AddSymbol("A", 2);
  const SymbolId other = journey.AddSymbol("B");
  ASSERT_TRUE(journey.Play(R"(
    pick 2 11
    pick 11 5
    pick 61 13
    click 0 0
    pick 61 7
    pick 61 2
    expect "Total: 2 pads processed"
    expect "Pad list"
  )"));
  // The second pad is checked because the shapes must reach the whole symbol, not just its first
  // pad. Its size of 61 is still the one from AddSymbol.
  const PadRecord pad = *journey.kernel().GetSymbolEntry(shown, 2);
  EXPECT_EQ(pad.shape, kSquareComponentLayer | kSquareSolderMask);
  EXPECT_EQ(pad.sizes.component_layer, 61);
  EXPECT_EQ(journey.kernel().GetSymbolEntry(other, 1)->shape, 0);
}

}  // namespace
}  // namespace etchwork
