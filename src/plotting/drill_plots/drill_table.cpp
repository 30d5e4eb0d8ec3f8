/*
 * Lays out the panel info from bottom to top in its measures but writes it from top to bottom. The
 * height is fixed first, from the patch with the most tools, so that the heads of all columns
 * stand level. Build then sets the columns side by side, adds up their holes and puts the
 * description above them, which needs that sum. Everything lands in one DrillTable of texts,
 * markers and rules; nothing is drawn here.
 */
#include "plotting/drill_plots/drill_table.h"

#include <algorithm>

#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::plotting {
namespace {

// Whatever the tape's magazine holds.
constexpr int kToolsBetweenStops = 8;
// As many as PanelDescription can give: three lines, four for the steps and one for the title.
// Another line there needs a higher count here.
constexpr int kDescriptionRows = 8;

constexpr int kColumnGap = 400;
constexpr int kRowGap = 120;
// The sum of kHeaderGap, kRuleGap and kTotalGap, 600, and 160 that stay free below the total of a
// full column.
constexpr int kHeadGaps = 760;
constexpr int kDescriptionGaps = 1040;
constexpr int kPatternIndent = 500;
constexpr int kMarkerIndent = 100;
constexpr int kPatchTextGap = 100;
constexpr int kHeaderGap = 300;
constexpr int kRuleGap = 200;
constexpr int kTotalGap = 100;

constexpr postprocess::Inches kPanelMargins{2, 2};

// A tool row is 7 characters of name, 7 of diameter and 7 of count. The total's label is 14 long,
// so its figure ends under the counts.
std::string InColumn(std::string_view text) { return RightAligned(text, 7); }

int RowCount(const std::vector<Patch>& patches) {
  int most = 0;
  for (const Patch& patch : patches) most = std::max(most, static_cast<int>(patch.tools.size()));
  // Adds a row for each full magazine: 17 tools take 19 rows, two of them stops. With exactly 8
  // tools the ninth row stays empty, as a stop is written only ahead of a further tool.
  return most + most / kToolsBetweenStops;
}

std::vector<std::string> PanelDescription(const TableContents& contents, int holes) {
  const auto figure = [](auto number) { return RightAligned(NumberText(number), 6); };
  const auto shown = [&](double inches) {
    return Round(postprocess::ShownLength(contents.units, inches));
  };
  const postprocess::StepAndRepeat& steps = contents.steps;
  // The margins are added once, around the whole block: a block of 10 by 8 inches makes a panel of
  // 12 by 10.
  const postprocess::Inches panel = steps.BlockSize(contents.board_size) + kPanelMargins;

  std::vector<std::string> lines{
      "BOARD:               " + contents.board_name, "NUMBER OF HOLES   " + figure(holes),
      "PANEL SIZE X*Y" + std::string(postprocess::UnitWord(contents.units)) +
          figure(shown(panel.x)) + "*" + NumberText(shown(panel.y))};
  if (steps.Columns() > 1 || steps.Rows() > 1) {
    lines.push_back("NUMBER OF STEPS H:" + figure(steps.Columns()));
    lines.push_back("                V:" + figure(steps.Rows()));
    lines.push_back("DISTANCE (inch) H:" + figure(steps.distance.x));
    lines.push_back("                V:" + figure(steps.distance.y));
  }
  lines.push_back(FirstCharacters(contents.title, kColumnCharacters));
  return lines;
}

class TableBuilder {
 public:
  explicit TableBuilder(const TableContents& contents)
      : contents_(contents),
        line_(contents.line_size.y),
        pitch_(line_ + kRowGap),
        top_(RowCount(contents.patches) * pitch_ + 3 * line_ + kHeadGaps) {}

  DrillTable Build();

 private:
  void AddHead(const Patch& patch, int left);
  int AddToolRows(const Patch& patch, int left);  // Gives the number of holes.
  void AddDescription(int height, int holes);
  void AddText(Point at, std::string text) { table_.texts.push_back({at, std::move(text)}); }
  int HeaderHeight() const { return top_ - 2 * line_ - kHeaderGap; }

  const TableContents& contents_;
  const int line_;   // The height of a text.
  const int pitch_;  // From row to row.
  const int top_;    // Where the first row of the columns stands.
  DrillTable table_;
};

DrillTable TableBuilder::Build() {
  int left = 0;
  int holes = 0;
  for (const Patch& patch : contents_.patches) {
    AddHead(patch, left);
    holes += AddToolRows(patch, left);
    // The gap follows the last column too, so two columns of 2000 mils make a table 4800 wide.
    left += contents_.line_size.x + kColumnGap;
  }

  table_.size = {left, top_ + line_};
  if (contents_.describes_panel) {
    // The rows of the description are 120 mils apart, which uses 840 of the 1040 for eight lines
    // and leaves 200 above the heads.
    table_.size.y += kDescriptionRows * line_ + kDescriptionGaps;
    AddDescription(table_.size.y - line_, holes);
  }
  // Empties the member, so a builder serves for one table.
  return std::move(table_);
}

void TableBuilder::AddHead(const Patch& patch, int left) {
  const std::string name = "PATCH:" + NumberText(patch.category);
  const int name_width = contents_.line_size.x * static_cast<int>(name.size()) / kColumnCharacters;
  AddText({left, top_}, name);
  table_.markers.push_back(
      {{left + name_width + kPatternIndent, top_ + line_ / 2}, patch.category});
  AddText({left, top_ - line_ - kPatchTextGap},
          FirstCharacters(contents_.patch_texts[patch.category], kColumnCharacters));
  AddText({left, HeaderHeight()}, std::string("   TOOL  ") + kDiameterSign + " " +
                                      contents_.report.UnitWord() + "   COUNT");
}

int TableBuilder::AddToolRows(const Patch& patch, int left) {
  int height = HeaderHeight();
  int total = 0;
  for (int tools_before = 0; const Tool& tool : patch.tools) {
    // The place restarts with each magazine: the ninth tool has place 0, comes after a stop and is
    // called T01 again.
    const int place = tools_before % kToolsBetweenStops;
    if (place == 0 && tools_before > 0) {
      height -= pitch_;
      AddText({left, height}, "    STOP");
    }

    const int holes = contents_.steps.OnAllCopies(tool.HoleCount());
    total += holes;
    height -= pitch_;
    // The marker's number does not restart, so the ninth tool is marked 9 beside its name T01. The
    // increment here also moves the loop's count on, and place was taken before it.
    table_.markers.push_back(
        {{left + kMarkerIndent, height + line_ / 2}, patch.category, ++tools_before});
    AddText({left, height}, "    " + ToolName(place + 1) +
                                InColumn(contents_.report.Diameter(tool.diameter)) +
                                InColumn(NumberText(holes)));
  }

  height -= kRuleGap;
  table_.rules.push_back({{left, height}, {left + contents_.line_size.x, height}});
  AddText({left, height - line_ - kTotalGap}, "    Total:    " + InColumn(NumberText(total)));
  return total;
}

void TableBuilder::AddDescription(int height, int holes) {
  for (const std::string& line : PanelDescription(contents_, holes)) {
    AddText({0, height}, line);
    height -= pitch_;
  }
}

}  // namespace

DrillTable LayOutDrillTable(const TableContents& contents) {
  return TableBuilder(contents).Build();
}

}  // namespace etchwork::plotting
