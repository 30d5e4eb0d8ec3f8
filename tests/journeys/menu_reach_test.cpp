// Every menu of every program, as a newcomer with a mouse finds it: each link leads to a menu that
// is there, and each action or tool that the links reach does something when it is picked (and,
// for a tool, when the board is then clicked). Each pick is tried on a fresh start with the demo
// board, so that no item hides behind what an earlier one left.

#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "host/frontends/script/menu_route.h"
#include "host/services/kernel_state.h"
#include "support/journey.h"

namespace etchwork {
namespace {

using host::ItemKind;
using host::kLastItem;
using host::MenuSet;
using testing::IsEmpty;
using testing::Not;

struct Program {
  std::string name;
  std::string way;    // The picks from the board view that start it.
  std::string title;  // Of the test, where the name is not enough.
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

// The symbol editor, on a symbol of the demo board's library, and on a new schematic symbol.
const std::string kEditDip14 =
    "pick 0 2\npick 8 17\ntype \"DIP14\"\npick \"Yes\"\nexpect program SIRMAK\n";
const std::string kSchematicLibrary = "pick 0 1\nfield \"Schematic library\"\nkey Enter\n";
const std::string kEditGate =
    kSchematicLibrary + "pick 8 17\ntype \"GATE\"\npick \"Yes\"\nexpect program SIRMAK\n";

// Where a click lands for a tool: R1 of the demo board.
constexpr std::string_view kClickOnBoard = "click -1900 300\n";
constexpr std::string_view kClickAtOrigin = "click 0 0\n";

// Items of the view menu: Overview waits for a click on the new centre.
constexpr int kWidestZoom = 17;
constexpr int kNarrowestZoom = 11;
constexpr int kOverview = 4;

const Program kPrograms[] = {
    {"LAYOUT", ""},
    {"VOBLIN", "pick 28 15"},
    {"HUXMERI", "pick 28 14"},
    {"TORNEB", "pick 28 13"},
    {"MURDANE1", "pick 29 15"},
    {"MURDANE3", "pick 29 15\npick 0 15"},
    {"MURDANE2", "pick 29 15\npick 0 15\npick 0 12\npick 0 1\npick 0 1\npick 29 14"},
    {"KESTRAVO", "pick 29 12"},
    {"NAVISKET", "pick 29 11"},
    {"VELKOTAR", "pick 29 10"},
    {"ZIMBOTEL", "pick 0 11"},
    {"DALMISTO", "pick 0 10"},
    {"KORBELIN", "pick 0 5"},
    {"XOLMAR", "pick 0 4"},
    {"RAVOTS", "pick 0 2"},
    {"RAVOTS", kSchematicLibrary, "RAVOTS_schematic"},
    {"TANFEL", "pick 0 2\npick 0 8"},
    {"SIRMAK", kEditDip14},
    {"GOSTEN", kEditDip14 + "pick 20 4"},
    {"JALOTS", kEditDip14 + "pick 20 10"},
    {"SIRMAK", kEditGate, "SIRMAK_schematic"},
    {"GOSTEN", kEditGate + "pick 20 4", "GOSTEN_schematic"},
    {"BRELVAN", "pick 0 1\nfield \"Postprocessing\""},
    {"UMBRAXI", "pick 0 1\nfield \"Postprocessing\"\npick 49 12"},
    {"ORMIDAKE",
     "pick 0 1\nfield \"Postprocessing\"\npick 49 12\npick 1 16\npick 19 10\n"
     "field \"Continue\"\nfield \"YES\"\npick \"Done\""},
    {"EFRONDAL", "pick 0 1\nfield \"Postprocessing\"\npick 49 10"},
    {"DOSKARI", "pick 0 1\nfield \"Postprocessing\"\npick 10 4"},
    {"FENWODA", "pick 0 1\nfield \"Postprocessing\"\npick 23 12"},
    {"LUMPRAS", "pick 0 1\nfield \"Postprocessing\"\npick 23 10"},
    {"WISTAMER", "pick 0 1\nfield \"Generic plot\""},
    {"PESTROVA", "pick 0 1\nfield \"Printer plot\""},
    {"QUILDEN", "pick 0 1\nfield \"Pen plot\""},
};

std::string Name(MenuItem item) {
  return std::to_string(item.menu) + " " + std::to_string(item.item);
}

class MenuReach : public testing::TestWithParam<Program> {
 protected:
  // A fresh start of the program, at its first menu.
  std::unique_ptr<Journey> Start() {
    auto journey = std::make_unique<Journey>(SuiteSetup{.board = "DEMO.ALA"});
    const std::string script = GetParam().way + "\nexpect program " + GetParam().name;
    EXPECT_TRUE(journey->Play(script));
    return journey;
  }

  // All that a user could tell apart: the screens and the part of the board in view, the current
  // menu with its captions, checks and help texts, the sounds and the program in control.
  struct Look {
    std::string text;
    std::vector<host::Shape> shapes;
    std::vector<host::Shape> overlay;
    host::View view;
    bool operator==(const Look&) const = default;
  };

  static Look LookAt(Journey& journey) {
    const host::Menus& menus = journey.state().menus;
    Look look{.text = journey.ScreenText() + "|" + journey.MessageLine() + "|" +
                      journey.StatusLine() + "|" + journey.program() +
                      (journey.ended() ? " ended|" : "|") + std::to_string(journey.tones().size()) +
                      "|" + std::to_string(menus.current()),
              .shapes = journey.Shapes(),
              .overlay = journey.Overlay(),
              .view = journey.state().picture.view()};
    if (const host::Menu* menu = menus.set().Find(menus.current())) {
      look.text += "|" + std::to_string(menu->selected);
      for (int item = 0; item <= kLastItem; ++item) {
        if (const auto& entry = menu->items[item]) {
          look.text += "|" + menus.Caption({menus.current(), item}) + "," +
                       std::to_string(entry->check) + "," + entry->help;
        }
      }
    }
    return look;
  }
};

// Walks the links from the first menu, and tries each action and tool that they reach.
TEST_P(MenuReach, EveryLinkLeadsSomewhereAndEveryCommandDoesSomething) {
  std::vector<MenuItem> commands;
  std::vector<std::string> broken_links;
  {
    const std::unique_ptr<Journey> journey = Start();
    const MenuSet& set = journey->state().menus.set();
    std::set<int> seen{journey->state().menus.current()};
    std::vector<int> open{journey->state().menus.current()};
    while (!open.empty()) {
      const int menu = open.back();
      open.pop_back();
      for (int item = 1; item <= kLastItem; ++item) {
        const host::MenuEntry* entry = set.Find(MenuItem{menu, item});
        if (!entry) continue;
        if (entry->kind == ItemKind::kAction || entry->kind == ItemKind::kTool) {
          commands.push_back({menu, item});
        }
        if (entry->kind != ItemKind::kLink) continue;
        if (!set.Find(entry->value)) broken_links.push_back(Name({menu, item}));
        if (seen.insert(entry->value).second) open.push_back(entry->value);
      }
    }
  }
  EXPECT_THAT(broken_links, IsEmpty());
  EXPECT_THAT(commands, Not(IsEmpty()));

  std::vector<std::string> idle;
  for (const MenuItem command : commands) {
    const std::unique_ptr<Journey> journey = Start();
    const std::optional<int> view_menu = journey->state().menus.set().view_menu;
    const bool in_view_menu = command.menu == view_menu;
    if (in_view_menu) {
      // The view starts at the origin with the zoom step armed: move it away first.
      const int other_zoom = command.item == kWidestZoom ? kNarrowestZoom : kWidestZoom;
      ASSERT_TRUE(journey->Play("pick " + Name({*view_menu, other_zoom}) + "\n" +
                                std::string(kClickOnBoard)));
    }
    const auto routes = host::script::ShortestRoutes(
        journey->state().menus, [&](MenuItem item) { return item == command; });
    ASSERT_EQ(routes.size(), 1u) << Name(command);
    std::string way;
    for (std::size_t step = 0; step + 1 < routes[0].size(); ++step) {
      way += "pick " + Name(routes[0][step]) + "\n";
    }
    ASSERT_TRUE(journey->Play(way)) << Name(command);

    // A tool is armed silently; what it does shows at the click on the board.
    const bool tool = journey->state().menus.set().Find(command)->kind == ItemKind::kTool;
    const std::string caption = journey->state().menus.Caption(command);
    const std::string pick = "pick " + Name(command) + "\n";
    if (tool) {
      ASSERT_TRUE(journey->Play(pick)) << Name(command);
    }
    const Look before = LookAt(*journey);
    const bool overview = in_view_menu && command.item == kOverview;
    const testing::AssertionResult picked = journey->Play(
        tool ? std::string(kClickOnBoard) : pick + (overview ? std::string(kClickAtOrigin) : ""));
    if (!picked) {
      idle.push_back(Name(command) + " \"" + caption + "\": " + picked.message());
    } else if (LookAt(*journey) == before) {
      idle.push_back(Name(command) + " \"" + caption + "\"");
    }
  }
  EXPECT_THAT(idle, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, MenuReach, testing::ValuesIn(kPrograms),
                         [](const auto& info) {
                           const Program& program = info.param;
                           return program.title.empty() ? program.name : program.title;
                         });

}  // namespace
}  // namespace etchwork
