// The README's first board, step by step as it is written. Each word in italics must be an item of
// the menu that is up at that moment, or a field of the text screen, and <kbd> a key; nothing is
// picked that the README does not say. It runs on the demo board with its pads and vias grown to
// sizes that a table of a few sizes lacks, and each of them must be flashed on the copper films.

#include <fstream>
#include <regex>
#include <sstream>

#include "host/services/kernel_state.h"
#include "journeys/road_judges.h"
#include "platform/text.h"
#include "support/board_judge.h"
#include "support/journey.h"
#include "support/run_tool.h"

namespace etchwork {
namespace {

using journeys::DrilledWhole;
using journeys::LayerOnFilm;
using testing::IsEmpty;

struct Word {
  bool key = false;
  std::string text;
};

struct Step {
  std::string title;
  std::vector<Word> words;
};

std::string ReadText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The numbered steps under the README's heading, in order.
std::vector<Step> FirstBoardSteps() {
  const std::string readme = ReadText(ETCHWORK_README);
  const std::size_t start = readme.find("## A first board in five minutes");
  const std::size_t end = readme.find("\n## ", start + 1);
  if (start == std::string::npos) return {};
  const std::string section = readme.substr(start, end - start);

  const std::regex step_start(R"(\n\d\. \*\*([^*]+)\*\*)");
  const std::regex word(R"(\*([^*]+)\*|<kbd>([^<]+)</kbd>)");
  std::vector<Step> steps;
  std::vector<std::smatch> titles;
  for (auto found = std::sregex_iterator(section.begin(), section.end(), step_start);
       found != std::sregex_iterator(); ++found) {
    titles.push_back(*found);
  }
  for (std::size_t index = 0; index < titles.size(); ++index) {
    const std::size_t from = titles[index].position() + titles[index].length();
    const std::size_t to =
        index + 1 < titles.size() ? titles[index + 1].position() : section.find("\n\n", from);
    const std::string text = section.substr(from, to - from);
    Step& step = steps.emplace_back(Step{titles[index][1], {}});
    for (auto found = std::sregex_iterator(text.begin(), text.end(), word);
         found != std::sregex_iterator(); ++found) {
      const bool key = !(*found)[1].matched;
      const std::string written = (*found)[key ? 2 : 1];
      step.words.push_back({key, std::regex_replace(written, std::regex(R"(\s+)"), " ")});
    }
  }
  return steps;
}

// The item of the current menu that shows the caption.
std::optional<int> ItemShowing(const host::Menus& menus, const std::string& caption) {
  const host::MenuColumn column = menus.Column();
  for (int item = 1; item < static_cast<int>(column.size()); ++item) {
    if (column[item].kind != host::ItemKind::kLabel && Trimmed(column[item].caption) == caption) {
      return item;
    }
  }
  return std::nullopt;
}

testing::AssertionResult Follow(Journey& journey, const Step& step) {
  for (const Word& word : step.words) {
    std::string action;
    if (word.key) {
      action = "key " + word.text;
    } else if (!journey.state().picture.graphics_shown()) {
      action = "field \"" + word.text + "\"";
    } else if (const auto item = ItemShowing(journey.state().menus, word.text)) {
      action =
          "pick " + std::to_string(journey.state().menus.current()) + " " + std::to_string(*item);
    } else {
      testing::AssertionResult failure = testing::AssertionFailure();
      failure << step.title << " *" << word.text << "* is not in the menu "
              << Trimmed(journey.state().menus.Column()[0].caption) << " of " << journey.program()
              << ":";
      for (const host::MenuRow& row : journey.state().menus.Column()) failure << " " << row.caption;
      return failure;
    }
    if (auto played = journey.Play(action); !played) {
      return played << "\n(" << step.title << " *" << word.text << "*)";
    }
  }
  return testing::AssertionSuccess();
}

// Every pad and via of the demo one mil larger, as on real boards with metric pads: sizes that a
// table of a few sizes lacks.
PadSizes Grown(PadSizes sizes) {
  for (int* size : {&sizes.component_layer, &sizes.component_mask, &sizes.solder_layer,
                    &sizes.solder_mask, &sizes.middle_layers}) {
    if (*size > 0) ++*size;
  }
  return sizes;
}

void GrowPads(Kernel& kernel) {
  for (const Symbol& symbol : kernel.Symbols()) {
    for (const PadRecord& pad : kernel.SymbolPads(symbol.id).ToVector()) {
      kernel.SetPadValues(symbol.id, pad.number, Grown(pad.sizes));
    }
  }
  kernel.SetViaDefaults(Grown(kernel.GetViaDefaults()));
}

std::string Film(int layer) {
  return std::string("C:\\DATA\\DEMO--") + (layer < 10 ? "0" : "") + std::to_string(layer) + ".GBR";
}

TEST(Readme, TheFirstBoardGoesAsWritten) {
  const std::vector<Step> steps = FirstBoardSteps();
  ASSERT_EQ(steps.size(), 5U);
  Journey journey({.board = "DEMO.ALA"});
  Kernel& kernel = journey.kernel();
  GrowPads(kernel);
  ASSERT_TRUE(journey.Play("expect program LAYOUT"));  // Where ./run opens the board.

  ASSERT_TRUE(Follow(journey, steps[0]));
  const Verdict routed = JudgeBoard(kernel);
  EXPECT_THAT(routed.faults, IsEmpty());
  EXPECT_EQ(routed.open_connections, 0);

  ASSERT_TRUE(Follow(journey, steps[1]));
  for (const FreeText& mark : kernel.Texts(WithBits(kTextErrorMark))) {
    ADD_FAILURE() << "a clearance error at " << mark.at.x << "," << mark.at.y;
  }

  ASSERT_TRUE(Follow(journey, steps[2]));
  for (const Layer layer : {Layer::kComponent, Layer::kSolder}) {
    const int number = LayerNumber(layer);
    EXPECT_TRUE(LayerOnFilm(kernel, layer, journey.Read(Film(number)))) << number;
    const ToolRun gerbv = RunTool(
        {"gerbv", "--export=rs274x", "--output=/dev/null", journey.LinuxPath(Film(number))});
    EXPECT_EQ(gerbv.status, 0) << gerbv.errors;
    EXPECT_EQ(gerbv.errors, "") << number;
  }

  ASSERT_TRUE(Follow(journey, steps[3]));
  ASSERT_TRUE(Follow(journey, steps[4]));
  EXPECT_TRUE(DrilledWhole(kernel, journey.Read("C:\\DATA\\DEMO.NCD")));
  EXPECT_TRUE(journey.Exists("C:\\DATA\\DEMO.FLA"));

  // Just saved, the board closes without a question.
  journey.state().input.RequestClose();
  ASSERT_TRUE(journey.Play("key x"));
  EXPECT_TRUE(journey.ended());
}

}  // namespace
}  // namespace etchwork
