/*
 * Turns the patches of a drill job into blocks of NC tape. The title and each patch's tool report
 * go line by line to both the screen and the tape, as readable text. WritePatch then punches the
 * body: leader, start block, a tool change and the holes for each tool, end block and trailer. A
 * hole's place passes through Coordinate, which turns mils into the tape's number format and stops
 * the tape when a value does not fit. hole_count_ runs on from patch to patch.
 */
#include "plotting/drill_tape/tape_writer.h"

#include "modules/board_name.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "plotting/drill/tape_texts.h"
#include "plotting/drill_tape/tape_codes.h"

namespace etchwork::plotting {
namespace {

// Lengths of blank tape.
constexpr int kLeader = 100;
constexpr int kToolGap = 50;
constexpr int kTrailer = 200;

constexpr int kToolRow = 10;
constexpr int kProgressRow = 12;

}  // namespace

TapeWriter::TapeWriter(const TapeJob& job, Tape& tape)
    : job_(job), parameters_(job.parameters), screen_(job.frame.screen), tape_(tape) {}

void TapeWriter::Report(std::string_view line) {
  screen_.PrintLine(line);
  tape_.WriteReadable(line);
}

void TapeWriter::WriteTitle() {
  Kernel& kernel = job_.kernel;
  const NumberFormat& numbers = parameters_.numbers;
  const std::string system = kernel.GetSystemString(SystemString::kTitle);

  Report(
      ToUpper("NC OUTPUT FROM: " + system + "   " + ReadTapeText(kernel, kTapeTitleSlot) + "  "));
  Report(CodeSetName(parameters_.code_set) + "  " + (numbers.metric ? "METRIC" : "INCH"));
  Report("  FORMAT" + FormatText(numbers) + " " +
         (numbers.omits_leading_zeros ? "LEADING ZEROS OMITTED" : "TRAILING ZEROS OMITTED") + "  ");
  Report("  BOARD: " + ToUpper(GetFirstPageName(kernel)));
}

void TapeWriter::WritePatch(const Patch& patch) {
  // The count is not reset between patches, so the holes of this one are the difference across
  // WriteBody.
  const int holes_before = hole_count_;
  WriteToolReport(patch);
  WriteBody(patch);
  ShowPatchReady(patch, hole_count_ - holes_before);
}

void TapeWriter::WriteToolReport(const Patch& patch) {
  const ReportFormat& report = parameters_.report;
  const std::string text = ReadTapeText(job_.kernel, PatchTextSlot(patch.category));
  screen_.ClearScreen();
  Report(ToUpper("     PATCH-" + NumberText(patch.category) + "  " + text + "  "));
  Report(std::string("  TOOLS USED (") + (report.inches ? "INCH" : "MM") + ")  ");

  for (int number = 1; const Tool& tool : patch.tools) {
    Report(ToolName(number) + "-" + report.Diameter(tool.diameter) + " (" +
           NumberText(HolesOnPanel(tool)) + ")   ");
    // The test sees the number just reported, before it goes up: with 10 tools to a magazine, STOP
    // follows tools 10 and 20.
    if (number++ % parameters_.tools_per_magazine == 0) Report("STOP ");
  }
}

void TapeWriter::WriteBody(const Patch& patch) {
  tape_.Feed(kLeader);
  tape_.WriteBlock("%  ");
  screen_.ClearScreen();
  screen_.PrintLine("PATCH " + NumberText(patch.category));

  for (int tools_before = 0; const Tool& tool : patch.tools) {
    // ChangeTool wants the tools already used and ShowTool the number of this one, so the count
    // goes up between them: 0 and then 1 for the first tool.
    ChangeTool(tools_before);
    ShowTool(patch, tool, ++tools_before);
    WriteCopies(tool);
  }

  tape_.WriteBlock("M30\r\tM00");
  tape_.Feed(kTrailer);
}

// When the magazine is used up the machine stops for a new one, whose tools count from 1 again.
void TapeWriter::ChangeTool(int tools_before) {
  // With 10 tools to a magazine, 0 to 9 tools before give places 0 to 9, named 1 to 10. After 10
  // tools the place is 0 again, which brings the stop and then tool 1. The first tool has place 0
  // too, hence the second test below.
  const int place = tools_before % parameters_.tools_per_magazine;
  tape_.Feed(kToolGap);
  if (place == 0 && tools_before > 0) {
    tape_.WriteBlock("M00");
    tape_.Feed(kToolGap);
  }
  tape_.WriteBlock(ToolName(place + 1));
  tape_.Feed(kToolGap);
}

void TapeWriter::WriteCopies(const Tool& tool) {
  const postprocess::StepAndRepeat& steps = job_.artwork_job.steps;
  const int total = HolesOnPanel(tool);
  int done = 0;
  for (int row = 0; row < steps.Rows(); ++row) {
    for (int column = 0; column < steps.Columns(); ++column) {
      // The step offset comes in inches and the holes are in mils, so it is scaled before the two
      // are added.
      const Inches offset = steps.CopyOffset(job_.BoardSize(), column, row) * kMilsPerInch;
      for (const Point hole : tool.holes) {
        // Holes are measured from the board's least corner, so the board's position on its page
        // does not shift the tape.
        const Point on_board = hole - job_.board.least;
        const std::string x = Coordinate(on_board.x + offset.x);
        const std::string y = Coordinate(on_board.y + offset.y);
        tape_.WriteBlock("X" + x + "Y" + y);
        ShowProgress(++done, total);
      }
    }
  }
  hole_count_ += done;
}

std::string TapeWriter::Coordinate(double mils) {
  const NumberFormat& format = parameters_.numbers;
  const int value = TapeUnits(mils, format);
  const auto text = CoordinateText(value, format);
  // There is no text when the value does not fit the format. The dereference below relies on Stop
  // not coming back.
  if (!text) {
    tape_.Stop({"RANGE ERROR FOR VALUE:" + NumberText(static_cast<double>(value)) + " IN " +
                FormatText(format) + " FORMAT"});
  }
  return *text;
}

void TapeWriter::ShowTool(const Patch& patch, const Tool& tool, int number) {
  const ReportFormat& report = parameters_.report;
  job_.frame.fields.ClearRow(kToolRow);
  screen_.PrintAt({kToolRow, 1}, "PATCH:" + NumberText(patch.category) + "   TOOL   NR" +
                                     NumberText(number) + "  " + report.Diameter(tool.diameter) +
                                     report.UnitWord());
  screen_.PrintAt({kProgressRow, 1}, Repeated('-', TextScreen::kColumns));
}

void TapeWriter::ShowProgress(int done, int total) {
  // Gives the columns of the bar that are used up. Were the row 80 columns wide, 160 holes would
  // blank one dash at every second hole, and 40 holes two dashes at each. The 1.0 keeps the
  // division from being done in integers. A tool without holes does not get here, so total is not
  // zero through an empty list.
  const auto share = [&](int holes) {
    return Truncate(1.0 * holes * TextScreen::kColumns / total);
  };
  // Most calls for a large tool end here, which saves screen output and also sets how often the
  // keyboard is polled below.
  if (share(done) == share(done - 1)) return;
  screen_.PrintAt({kProgressRow, 1}, Blanks(share(done)));

  // Writing a file makes no kernel call, at which F10 could take effect.
  job_.frame.keyboard.KeyWaiting();
}

void TapeWriter::ShowPatchReady(const Patch& patch, int holes) {
  const ReportFormat& report = parameters_.report;
  screen_.ClearScreen();
  screen_.PrintLine(" PATCH " + NumberText(patch.category) + " READY ");
  screen_.PrintLine("NUMBER OF HOLES " + NumberText(holes));
  screen_.PrintLine("   TOOLS USED ");
  for (int number = 1; const Tool& tool : patch.tools) {
    screen_.PrintLine("NR:" + NumberText(number++) + " " + report.Diameter(tool.diameter) +
                      report.UnitWord() + " " + NumberText(HolesOnPanel(tool)) + " HOLES");
  }
}

// Counts a hole once for each copy of the board, as WriteCopies does, so that the reports and the
// progress bar agree with what is punched.
int TapeWriter::HolesOnPanel(const Tool& tool) const {
  return job_.artwork_job.steps.OnAllCopies(tool.HoleCount());
}

}  // namespace etchwork::plotting
