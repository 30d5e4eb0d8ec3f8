// Puts the title and the patches on the tape, and tells on the text screen how far it has come.
#pragma once

#include <string>
#include <string_view>

#include "plotting/drill/tools.h"
#include "plotting/drill_tape/tape.h"
#include "plotting/drill_tape/tape_job.h"

namespace etchwork::plotting {

class TapeWriter {
 public:
  TapeWriter(const TapeJob& job, Tape& tape);

  void WriteTitle();
  void WritePatch(const Patch& patch);

  // So far, on all copies of the board.
  int hole_count() const { return hole_count_; }

 private:
  void Report(std::string_view line);
  void WriteToolReport(const Patch& patch);
  void WriteBody(const Patch& patch);
  void ChangeTool(int tools_before);
  void WriteCopies(const Tool& tool);
  std::string Coordinate(double mils);

  void ShowTool(const Patch& patch, const Tool& tool, int number);
  void ShowProgress(int done, int total);
  void ShowPatchReady(const Patch& patch, int holes);

  int HolesOnPanel(const Tool& tool) const;

  const TapeJob& job_;
  const DrillParameters& parameters_;
  TextScreen& screen_;
  Tape& tape_;
  int hole_count_ = 0;
};

}  // namespace etchwork::plotting
