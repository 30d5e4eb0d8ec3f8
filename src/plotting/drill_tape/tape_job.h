// What UMBRAXI's commands work with, and the commands that change it.
#pragma once

#include "modules/frame.h"
#include "modules/view_control.h"
#include "plotting/drill/drill_parameters.h"
#include "plotting/drill/drill_program.h"
#include "postprocess/frame/plot_file.h"
#include "postprocess/frame/step_and_repeat.h"

namespace etchwork::plotting {

inline constexpr int kTapeOutputMenu = 1;
inline constexpr int kFormatMenu = 3;
inline constexpr int kToolsMenu = 9;
inline constexpr int kMakeTapeMenu = 19;
inline constexpr int kTapeMenu = 20;
inline constexpr int kTapeTextsMenu = 27;
inline constexpr int kReportUnitMenu = 28;
inline constexpr postprocess::StepMenus kTapeStepMenus{.shift = 16, .steps = 17, .mode = 15};

inline constexpr MenuItem kTapeDirectoryField{kTapeOutputMenu, 17};
inline constexpr MenuItem kTapeNameField{kTapeOutputMenu, 15};
inline constexpr MenuItem kFormatField{kFormatMenu, 15};
inline constexpr MenuItem kTapeTitleItem{kTapeTextsMenu, 13};

struct TapeJob {
  // Gives up when there is no board or no post-processing job.
  explicit TapeJob(Frame& frame);

  void ShowSettings();
  void BuildLayout();  // Of the board's copies, which is what the view shows.

  Inches BoardSize() const { return Inches::FromMils(board.Size()); }
  postprocess::PlotFileName FileName() const;

  Frame& frame;
  Kernel& kernel;
  const Box board;
  DrillParameters parameters;
  postprocess::JobParameters artwork_job;  // For its step and repeat.
  PatchSelection patches = PatchSelection().set();
  ViewControl view;
};

// Serves a pick in any of the menus that are a plain choice of one setting.
void ChooseTapeSetting(TapeJob& job, const Event& event);
void ChooseSingleTool(TapeJob& job, const Event& event);
void ChooseReportUnit(TapeJob& job, const Event& event);

void ChangeTapeDirectory(TapeJob& job);
void ChangeTapeName(TapeJob& job);
void ChangeNumberFormat(TapeJob& job);
void ChangeTapeSteps(TapeJob& job, const Event& event);
void EditTapeText(TapeJob& job, const Event& event);

}  // namespace etchwork::plotting
