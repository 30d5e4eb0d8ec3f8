/*
 * Runs the whole making of a drill tape on the text screen. MakeTape stores the parameters, opens
 * the tape and lets WriteTape sequence the tools, order their holes, write the patches and report
 * the counts. The tools that WriteTape returns go into the kernel's tool slots, from where the
 * user may go on to ORMIDAKE or back to the graphics.
 */
#include "plotting/drill_tape/make_tape.h"

#include <algorithm>

#include "platform/number_text.h"
#include "plotting/drill_tape/hole_order.h"
#include "plotting/drill_tape/tape.h"
#include "plotting/drill_tape/tape_writer.h"
#include "plotting/drill_tape/tool_sequencing.h"
#include "postprocess/frame/plot_timer.h"

namespace etchwork::plotting {
namespace {

// The distance sort compares about n * n / 2 pairs, some 12.5 million at this limit. Tools above
// it keep their holes in the order they came, whichever sort is chosen.
constexpr int kMostHolesToOrder = 5000;  // Of one tool.
constexpr int kLastFieldRow = 24;

void OrderHoles(Frame& frame, const DrillParameters& parameters, Tool& tool) {
  if (tool.HoleCount() < 2) return;

  frame.screen.Print(parameters.report.Diameter(tool.diameter));
  if (tool.HoleCount() > kMostHolesToOrder) {
    frame.screen.PrintLine(" - too many holes for optimalization");
  } else if (parameters.sort_kind == SortKind::kDistance) {
    frame.screen.PrintLine(" - distance sort");
    frame.speaker.Tone(kHotFieldClick);
    SortByDistance(tool.holes);
    frame.speaker.Tone(kHotFieldClick);
  } else {
    frame.screen.PrintLine("  - coordinate sort");
    SortByCoordinate(tool.holes, parameters.sort_axis);
  }
}

void AnnounceTape(Frame& frame, const postprocess::PlotTimer& timer) {
  frame.speaker.Beep();
  frame.screen.PrintLine();
  frame.screen.PrintLine("TAPE READY  - Puncher usage /Generation time: " + timer.PlotTimeText());
  // The prompt goes a row below the cursor but not past the last row: from row 24 it stays at 24.
  frame.fields.WaitContinue({std::min(frame.screen.CursorRow() + 1, kLastFieldRow), 2});
}

void ShowSummary(Frame& frame, const ToolSequence& sequence, int patches, int holes) {
  frame.fields.ClearScreen();
  frame.screen.PrintLine("NUMBER OF PATCHES:     " + NumberText(patches));
  frame.screen.PrintLine("NUMBER OF HOLES:       " + NumberText(holes));

  const auto show_if_any = [&](const std::string& label, int count) {
    if (count != 0) frame.screen.PrintLine(label + NumberText(count));
  };
  show_if_any("MULTIPLY DEFINED HOLES:", sequence.multiply_defined);
  show_if_any("ZERO DIAMETER    HOLES:", sequence.zero_diameter);
  show_if_any("SKIPPED CATEGORY HOLES:", sequence.skipped_category);
  frame.screen.PrintLine();
}

bool AskForDrillPlot(Frame& frame) {
  struct Choice {
    int id;
    std::string_view label;
    int column;
  };
  constexpr Choice kYes{1, "YES", 40};
  constexpr Choice kNo{2, "NO", 50};

  const int row = frame.screen.CursorRow();
  frame.screen.Print("Drill Template Plot required ");
  for (const Choice& choice : {kYes, kNo}) {
    frame.fields.ShowHotField(choice.id, choice.label, {row, choice.column});
  }

  // Whatever field is picked other than YES counts as NO.
  const Choice& picked = frame.fields.WaitHotField().id == kYes.id ? kYes : kNo;
  frame.screen.PrintAt({row, picked.column}, picked.label, kBannerColours);
  frame.fields.ClearHotFields();
  return picked.id == kYes.id;
}

// Gives the tools, with their holes in the order in which they are drilled.
std::vector<Tool> WriteTape(TapeJob& job, Tape& tape) {
  Frame& frame = job.frame;
  // Started before the sequencing, so the time shown covers sorting as well as output.
  const postprocess::PlotTimer timer(frame.clock);
  ToolSequence sequence = SequenceTools(frame, job.parameters, job.patches);
  if (job.parameters.optimises_path) {
    for (Tool& tool : sequence.tools) OrderHoles(frame, job.parameters, tool);
  }

  // Grouping comes after the sort, so that the writer meets the holes in their final order.
  const std::vector<Patch> patches = GroupIntoPatches(sequence.tools, job.patches);
  TapeWriter writer(job, tape);
  writer.WriteTitle();
  for (const Patch& patch : patches) writer.WritePatch(patch);
  // Closing writes out what is still in memory and does not return on failure, so the tape is
  // complete by the time it is announced.
  tape.Close();

  AnnounceTape(frame, timer);
  ShowSummary(frame, sequence, static_cast<int>(patches.size()), writer.hole_count());
  // A member of a local is not moved by a plain return; without the move all the holes would be
  // copied.
  return std::move(sequence.tools);
}

}  // namespace

void MakeTape(TapeJob& job) {
  Frame& frame = job.frame;
  WriteDrillParameters(frame, job.parameters);
  Tape tape(frame, job.parameters);
  if (!tape.Open(job.FileName())) return;

  job.kernel.SelectPage(kBoardPage);
  frame.LeaveGraphics();
  DeleteToolSlots(job.kernel);
  const bool has_all_holes = WriteToolSlots(job.kernel, WriteTape(job, tape));

  if (AskForDrillPlot(frame)) {
    // Tool slots that lack holes matter only to the plot. The tape is already closed here, and
    // Stop does not return, so ORMIDAKE is not started with part of the holes.
    if (!has_all_holes) tape.Stop({"Memory not awailable"});
    frame.ChainProgram("ORMIDAKE");
  }

  job.kernel.SelectPage(kArtworkPage);
  frame.EnterGraphics();
  frame.dialogue.ClearMessage();
  job.view.Redraw();
}

}  // namespace etchwork::plotting
