/*
 * Drives menus, the snapped cursor, hot fields and the help line by queueing pointer, button and
 * key actions and then polling the kernel for the event they cause. The menus come from short
 * texts that are loaded before a test begins. Steps within a test depend on each other, since the
 * open menu, its chain of parents, the chosen tool and the cursor carry over from one poll to the
 * next. The menu and hot field tests run under both calling conventions, the help line test under
 * the default one.
 */
#include <gtest/gtest.h>

#include "host/services/screen_capture.h"
#include "support/test_menus.h"

namespace etchwork::host {
namespace {

// The mark after an item's number settles what a pick does: ">81" opens that menu, "F=9" reports
// an action of value 9 at once, "A=5" waits for a click in the view, and "-" is a heading that
// does nothing. The tests rely on these numbers, so a change here must be followed there.
constexpr std::string_view kMenus = R"(
  menu 7 "Confirm"
    2 F* "Yes"
  menu 10 "Plot"
  menu 16 "Width"
    4 C=2 @782
  menu 50 "View"
    view-menu
  menu 80 "Traces"
    13 >81 "Change"
    12 F=9 "Run"
    11 A=5 "Move"
    10 C=6 "Inches"
    9  -   "A heading"
  menu 81 "Change"
  menu 100 "Layers"
    layer-list
    4 F=13 "SOLD.LAYER"
  menu 105 "Check"
    15 F=2 "COMP.LAYER"
)";

class MenuService : public testing::TestWithParam<Convention> {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadTestMenus(kernel_, kMenus)); }

  // Queues the whole list before a single poll, so a pointer move and the press after it are
  // answered by one event.
  Event After(std::initializer_list<Action> actions, const PollMode& mode = {}) {
    for (const Action& action : actions) kernel_.state.input.Push(action);
    return kernel_.PollEvent(mode);
  }
  Event Pick(int item) { return After({Pointer{.on_item = item}, Button::kLeft}); }
  Event Click(Point at) { return After({Pointer{.in_view = at}, Button::kLeft}); }

  // Closing returns no menu number by itself here, so a poll with nothing queued reads which menu
  // is now open.
  int MenuAfterClosing() {
    kernel_.CloseMenu();
    return kernel_.PollEvent().menu;
  }

  HotFieldEvent HotFieldAfter(std::initializer_list<Action> actions) {
    for (const Action& action : actions) kernel_.state.input.Push(action);
    return kernel_.PollHotField();
  }

  TestKernel kernel_{GetParam()};
};

// Opening 81 from 80 makes 80 its parent. The right button opens the view menu 50 on top and,
// pressed again there, goes back to 81. Closing then leads from 50 to 81 to 80, and stays at 80
// because the jump gave it no parent.
TEST_P(MenuService, ClosingRetracesTheWayAndStopsAtAJump) {
  kernel_.JumpToMenu(80);
  kernel_.OpenMenu(81);
  EXPECT_EQ(After({Button::kRight}).menu, 50);
  EXPECT_EQ(After({Button::kRight}).menu, 81);
  EXPECT_EQ(After({Button::kRight}).menu, 50);
  EXPECT_EQ(MenuAfterClosing(), 81);
  EXPECT_EQ(MenuAfterClosing(), 80);
  EXPECT_EQ(MenuAfterClosing(), 80);

  kernel_.OpenMenu(81);
  // 80 is already the parent of 81, so opening it goes back instead of making the chain longer.
  // Menu 99 is not in the set and must leave the chain as it is; otherwise closing would not end
  // at 80.
  kernel_.OpenMenu(80);
  kernel_.OpenMenu(99);
  EXPECT_EQ(MenuAfterClosing(), 80) << "an ancestor is returned to, and gains no parent";
}

// Opened from 80, the question would close to 80, but the parent set by hand takes precedence.
// While it is open, a click in the view is reported as its item 0, and cell 0 holds the parent's
// number.
TEST_P(MenuService, AQuestionGoesBackToTheParentThatItWasGiven) {
  kernel_.JumpToMenu(80);
  kernel_.OpenMenu(7);
  kernel_.SetMenuParent(7, 10);
  EXPECT_TRUE(Click({5, 5}).Is({7, 0}));
  EXPECT_TRUE(Pick(2).Is({7, 2}));
  EXPECT_EQ(kernel_.GetMenuCell({7, 0}).value, 10);
  EXPECT_EQ(MenuAfterClosing(), 10);

  // Menus 7 and 10 now name each other as parent. Opening 81 from 10 must still come to an end,
  // and closing it must lead back to 10.
  kernel_.SetMenuParent(10, 7);
  kernel_.OpenMenu(81);
  EXPECT_EQ(MenuAfterClosing(), 10) << "parents in a circle are no trap";
}

TEST_P(MenuService, EachKindOfItemDoesItsOwn) {
  kernel_.JumpToMenu(80);
  // Item 11 makes no event but becomes the chosen tool. The heading 9, the absent item 5, the
  // title 0 and the action 12 below must not displace it, as the click in the view shows by
  // reporting 11.
  for (const int silent : {11, 9, 5, 0}) EXPECT_FALSE(Pick(silent).ready) << silent;

  const Event action = Pick(12);
  EXPECT_TRUE(action.Is({80, 12}) && action.value == 9);
  const Event tool = Click({1012, -488});
  EXPECT_TRUE(tool.Is({80, 11}) && tool.value == 5);
  EXPECT_EQ(tool.at, (Point{1012, -488}));

  EXPECT_EQ(Pick(10).at, tool.at) << "the cursor stays while the pointer is over the menu";
  EXPECT_TRUE(Click({}).Is({80, 10}));
  // With menus turned off in the poll mode, a press over item 13 goes to the chosen item 10
  // instead of opening 81, and the right button does not bring up menu 50.
  EXPECT_TRUE(After({Pointer{.on_item = 13}, Button::kLeft}, {.menus = false}).Is({80, 10}));
  EXPECT_EQ(After({Button::kRight}, {.menus = false}).menu, 80);

  EXPECT_EQ(Pick(13).menu, 81);
  // The text of menu 81 defines no item 1, yet picking it closes the menu.
  EXPECT_EQ(Pick(1).menu, 80);
  // The heading becomes an action of value 4. It is given the handle of item 12's cell, and so it
  // shows that cell's caption, "Run".
  kernel_.DefineMenuItem({80, 9}, ItemState::kAction, 4, kernel_.GetMenuCell({80, 12}).handle);
  EXPECT_EQ(Pick(9).value, 4);
  EXPECT_EQ(kernel_.GetCaption({80, 9}), "Run");
}

TEST_P(MenuService, TheCursorSnapsAndKeepsSquare) {
  // The last pointer names no place, so the cursor stays at 1012, -488. On a grid of 25 the
  // nearest point is 1000, -500.
  After({Pointer{.in_view = Point{1, 1}}, Pointer{.in_view = Point{1012, -488}}, Pointer{}});
  EXPECT_EQ(After({}, {.grid = 25}).at, (Point{1000, -500}));
  // Squaring keeps the longer of the two distances from the given point. From 0, -300 they are
  // 1000 and 200, so y is held at -300; from 900, 0 they are 100 and 500, so x is held at 900.
  // From 900, -400 the snapped distances are equal, and the line runs level.
  EXPECT_EQ(After({}, {.grid = 25, .square = Point{0, -300}}).at, (Point{1000, -300}));
  EXPECT_EQ(After({}, {.grid = 25, .square = Point{900, 0}}).at, (Point{900, -500}));
  EXPECT_EQ(After({}, {.grid = 25, .square = Point{900, -400}}).at, (Point{1000, -400}));
}

TEST_P(MenuService, ChecksAndSelectionsAreTwoThings) {
  EXPECT_EQ(kernel_.GetMenuCell({105, 15}).handle, CellHandle(3115));
  kernel_.CheckMenuItem({105, 15}, true);
  EXPECT_TRUE(kernel_.GetMenuCell({105, 15}).checked);
  EXPECT_EQ(kernel_.binding().event().menu, 3);
  EXPECT_EQ(kernel_.SelectedItem(105), 0);

  kernel_.SelectMenuItem({105, 15});
  // Menu 105 has no item 19, so this must leave the selection at 15.
  kernel_.SelectMenuItem({105, 19});
  EXPECT_EQ(kernel_.SelectedItem(105), 15);
  // State 0 takes away the check and the selection together.
  kernel_.SetMenuItemState({105, 15}, 0);
  EXPECT_FALSE(kernel_.GetMenuCell({105, 15}).checked);
  EXPECT_EQ(kernel_.SelectedItem(105), 0);

  // A cell in the layer list has no check of its own to keep: it tells whether its layer is shown
  // at this moment.
  EXPECT_TRUE(kernel_.GetMenuCell({100, 4}).checked);
  kernel_.SetLayerShown(Layer::kSolder, false);
  EXPECT_FALSE(kernel_.GetMenuCell({100, 4}).checked);
}

// The parameter counts thousandths of an inch, so 150 reads as .150". Menu 16 and
// TraceWidthCell(2) reach the same cell, which is why a caption written through one is read
// through the other. Dropping the menu set discards the written text, and the parameter shows
// through again.
TEST_P(MenuService, AWidthCellFollowsItsParameterUntilItIsWritten) {
  EXPECT_EQ(kernel_.GetCaption({16, 4}), "  .013\"");
  kernel_.SetParameterWord(ParamTraceWidths(2), 150);
  EXPECT_EQ(kernel_.GetCaption({16, 4}), "  .150\"");
  kernel_.SetCaption({16, 4}, "3.81 mm");
  EXPECT_EQ(kernel_.GetCellText(TraceWidthCell(2)), "3.81 mm");
  kernel_.DropMenuSet();
  EXPECT_EQ(kernel_.GetCellText(TraceWidthCell(2)), "  .150\"");
}

TEST_P(MenuService, AHotFieldIsPickedWithinItsLengthWhileEnabled) {
  kernel_.screen.PrintAt({4, 11}, "BOARD1");
  kernel_.DefineHotField({2, 8, {4, 11}, TextPosition{20, 3}});
  const auto click = [&](int column) {
    return HotFieldAfter({Pointer{.on_text = TextPosition{4, column}}, Button::kLeft});
  };

  // Eight columns from 11 end at 18, so 18 is a hit and 19 a miss. The six letters on the screen
  // come back with two blanks, filled up to the field's length.
  const HotFieldEvent event = click(18);
  EXPECT_TRUE(event.picked && event.id == 2);
  EXPECT_EQ(event.at, (TextPosition{4, 11}));
  EXPECT_EQ(event.second, (TextPosition{20, 3}));
  EXPECT_EQ(event.text, "BOARD1  ");
  EXPECT_FALSE(click(19).picked);

  // This field covers columns 17 and 18, both inside the first one. Its negative id must be
  // reported unchanged.
  kernel_.DefineHotField({-3, 2, {4, 17}});
  EXPECT_EQ(click(18).id, -3) << "the later of two that overlap";
  kernel_.EnableHotField(-3, false);
  EXPECT_EQ(click(18).id, 2);
  kernel_.ClearHotFields();
  EXPECT_EQ(click(18).id, 0);
}

// For up and down the nearer row counts before the column: from field 2, down goes to field 3 one
// row below, although field 4 stands in the same column six rows further down. Left from field 3
// finds field 1 on another row.
TEST_P(MenuService, ArrowsGoToTheNearestHotFieldAndEnterPicksIt) {
  kernel_.DefineHotField({1, 5, {2, 1}});
  kernel_.DefineHotField({2, 5, {2, 60}});
  kernel_.DefineHotField({3, 5, {3, 10}});
  kernel_.DefineHotField({4, 5, {9, 60}});

  const std::pair<Key, int> steps[] = {{kUpArrow, 1},   {kRightArrow, 2}, {kDownArrow, 3},
                                       {kDownArrow, 4}, {kUpArrow, 3},    {kLeftArrow, 1}};
  for (const auto& [arrow, id] : steps) EXPECT_EQ(HotFieldAfter({arrow}).id, id);
  // A pointer that moves takes the focus to the field under it. It then rests on field 4 while the
  // focus is set to 3, and Enter must pick 3.
  EXPECT_EQ(HotFieldAfter({Pointer{.on_text = TextPosition{9, 61}}}).id, 4);

  kernel_.SetCurrentHotField(3);
  const HotFieldEvent event = HotFieldAfter({KeyOf(kEnter)});
  EXPECT_TRUE(event.picked && event.id == 3) << "a pointer at rest does not take the focus back";
  EXPECT_FALSE(kernel_.state.input.KeyWaiting()) << "Enter must not also answer the next prompt";
}

// A second quoted text is the help. Item 13 of menu 81 has none, so the help of the menu itself
// has to stand in.
constexpr std::string_view kHelpedMenus = R"(
  menu 80 "Traces" "Edit the traces"
    13 >81 "Change" "Change a trace"
    12 F=9 "Run" "Run the pass"
  menu 81 "Layers" "Pick the layers to check"
    13 F=2 "COMP.LAYER"
)";

TEST(HelpLine, TellsOfTheItemUnderAStillPointerAfterNewsAndAfterANewMenu) {
  TestKernel kernel;
  ASSERT_TRUE(LoadTestMenus(kernel, kHelpedMenus));
  kernel.SetGraphicsMode(true);
  kernel.JumpToMenu(80);
  // Captures a new frame at each call, so a change of the status line is seen without another
  // poll.
  const auto status_line = [&kernel] {
    return std::get<GraphicsFrame>(CaptureFrame(kernel.state)).status_line;
  };
  kernel.state.input.Push(Pointer{.on_item = 13});
  kernel.PollEvent();
  EXPECT_EQ(status_line(), "Change a trace");
  kernel.ShowStatusText("Done");
  EXPECT_EQ(status_line(), "Done") << "news goes before the help";

  // The pointer still rests on item 13, which now belongs to menu 81. Opening the menu also clears
  // the news "Done", as closing it later clears "Checked".
  kernel.OpenMenu(81);
  EXPECT_EQ(status_line(), "Pick the layers to check") << "a layer is explained by its menu";
  kernel.ShowStatusText("Checked");
  EXPECT_EQ(status_line(), "Checked");
  kernel.CloseMenu();
  EXPECT_EQ(status_line(), "Change a trace");
}

INSTANTIATE_TEST_SUITE_P(, MenuService,
                         testing::Values(Convention::kByValue, Convention::kByReference));

}  // namespace
}  // namespace etchwork::host
