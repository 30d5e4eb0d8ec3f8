// The panel info as a drawing: a column of tools for each patch, under a description of the panel.
// Places are in mils from the lower left corner.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kernel/plane.h"
#include "modules/units.h"
#include "plotting/drill/drill_parameters.h"
#include "plotting/drill/tools.h"
#include "postprocess/frame/step_and_repeat.h"

namespace etchwork::plotting {

inline constexpr int kColumnCharacters = 25;

struct TableContents {
  std::vector<Patch> patches;
  std::array<std::string, kPatchCount> patch_texts;
  ReportFormat report;
  postprocess::StepAndRepeat steps;
  Point line_size;  // Of kColumnCharacters in the chosen text size.

  bool describes_panel = true;
  std::string board_name;
  std::string title;
  postprocess::Inches board_size;
  Units units;
};

struct DrillTable {
  struct Text {
    Point at;
    std::string text;
  };
  struct Marker {
    Point at;
    int patch = 0;
    int tool = 0;  // From 1; with 0 it is the patch's pattern alone.
  };

  std::vector<Text> texts;
  std::vector<Marker> markers;
  std::vector<Segment> rules;
  Point size;
};

DrillTable LayOutDrillTable(const TableContents& contents);

}  // namespace etchwork::plotting
