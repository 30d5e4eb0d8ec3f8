/*
 * Builds the list of drill tools, with the holes of each, from the vias and component pins of the
 * page. SequenceTools runs the passes that the parameters ask for, and both work on one sequence.
 * A hole first goes through Admit, which counts it if it is refused, and then through AddHole,
 * which finds or makes its tool and drops a repeat. The component pass ends by sorting the tools
 * by diameter.
 */
#include "plotting/drill_tape/tool_sequencing.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace etchwork::plotting {
namespace {

class Sequencer {
 public:
  Sequencer(Frame& frame, PatchSelection selected)
      : kernel_(frame.kernel), screen_(frame.screen), selected_(selected) {}

  void AddViaHoles(bool with_marked);
  void AddComponentHoles();
  ToolSequence Take() { return std::move(sequence_); }

 private:
  bool Admit(const PadSizes& sizes);
  void AddHole(Point at, const PadSizes& sizes);
  Tool& ToolFor(const PadSizes& sizes);

  Kernel& kernel_;
  TextScreen& screen_;
  PatchSelection selected_;
  ToolSequence sequence_;
  std::set<std::tuple<int, int, int>> drilled_;  // Tool number, x, y.
};

void Sequencer::AddViaHoles(bool with_marked) {
  screen_.PrintLine("VIA HOLES");
  // The vias share one default size, so Admit gives the same answer for each of them. It is still
  // asked every time, because it also does the counting.
  const PadSizes sizes = kernel_.GetViaDefaults();
  for (auto via = kernel_.NextViaOnLayers({}); via; via = kernel_.NextViaOnLayers(via->id)) {
    if (!Admit(sizes)) {
      // An underscore stands for a via whose category is not wanted; a via without a hole prints
      // nothing.
      if (sizes.hole != 0) screen_.Print("_");
    } else if (with_marked || (via->flags & kViaDrillClass) == 0) {
      screen_.Print(".");
      AddHole(via->at, sizes);
    }
  }
  screen_.PrintLine("END VH");
}

void Sequencer::AddComponentHoles() {
  screen_.PrintLine("COMPONENT HOLES");
  for (const Component& component : kernel_.Components()) {
    screen_.Print(".");
    for (const PadRecord& pin : kernel_.ComponentPins(component.id)) {
      if (Admit(pin.sizes)) AddHole(pin.at, pin.sizes);
    }
  }
  screen_.PrintLine("END CH");
  // Tools of equal diameter but different category stay in the order in which they were first
  // needed. Diameters 40, 30 and 40 become 30, then the first 40, then the second.
  std::ranges::stable_sort(sequence_.tools, {}, &Tool::diameter);
}

// Counts a hole that is not to be drilled.
bool Sequencer::Admit(const PadSizes& sizes) {
  // This test comes first, so a refused hole adds to one counter: a zero hole of an unselected
  // category counts as zero diameter.
  if (sizes.hole == 0) {
    ++sequence_.zero_diameter;
    return false;
  }
  const int category = sizes.hole_category;
  // The range is checked before the category is used as an index into the selection.
  if (category < 0 || category >= kPatchCount || !selected_[category]) {
    ++sequence_.skipped_category;
    return false;
  }
  return true;
}

void Sequencer::AddHole(Point at, const PadSizes& sizes) {
  Tool& tool = ToolFor(sizes);
  // The insertion fails when this tool already has a hole at this place. Two diameters at one
  // place belong to two tools, and both are drilled.
  if (drilled_.emplace(tool.number, at.x, at.y).second) {
    tool.holes.push_back(at);
  } else {
    ++sequence_.multiply_defined;
  }
}

// The reference holds until the next tool is added, which may move the vector. AddHole is done
// with it by then.
Tool& Sequencer::ToolFor(const PadSizes& sizes) {
  std::vector<Tool>& tools = sequence_.tools;
  for (Tool& tool : tools) {
    if (tool.diameter == sizes.hole && tool.category == sizes.hole_category) return tool;
  }
  tools.push_back({sizes.hole_category, sizes.hole, static_cast<int>(tools.size())});
  return tools.back();
}

}  // namespace

ToolSequence SequenceTools(Frame& frame, const DrillParameters& parameters,
                           PatchSelection selected) {
  frame.screen.PrintLine("TOOL SEQUENCING");
  Sequencer sequencer(frame, selected);
  if (parameters.via_holes || parameters.marked_via_holes) {
    sequencer.AddViaHoles(parameters.marked_via_holes);
  }
  if (parameters.component_holes) sequencer.AddComponentHoles();
  return sequencer.Take();
}

}  // namespace etchwork::plotting
