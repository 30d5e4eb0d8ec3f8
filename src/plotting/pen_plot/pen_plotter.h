// What QUILDEN's commands work with, and the numbers of its menus. The program shows either the
// board, or the sheet on which its plot is set up.
#pragma once

#include <optional>

#include "modules/cursor_control.h"
#include "modules/frame.h"
#include "modules/view_control.h"
#include "plotting/pen_plot/pen_parameters.h"
#include "plotting/pen_plot/plot_job.h"
#include "postprocess/frame/layer_view.h"
#include "postprocess/frame/output_menu.h"
#include "postprocess/frame/plot_modules.h"
#include "postprocess/frame/plotter_size.h"

namespace etchwork::plotting::pen_plot {

inline constexpr int kSheetMenu = 0;
inline constexpr int kPenViewMenu = 1;
inline constexpr int kPenChangeMenu = 3;
inline constexpr int kOffsetMenu = 4;
inline constexpr int kContentsMenu = 5;
inline constexpr int kOutlineMenu = 6;
inline constexpr int kPlotMenu = 9;
inline constexpr int kBoardMenu = 10;
inline constexpr int kDisplayMenu = 11;
inline constexpr int kDimensionsMenu = 12;
inline constexpr int kOutputMenu = 13;
inline constexpr int kPenSpeedMenu = 14;
inline constexpr int kNotesMenu = 15;
inline constexpr int kViasMenu = 16;
inline constexpr int kEntriesMenu = 17;
inline constexpr int kLayerPensMenu = 101;

inline constexpr MenuItem kScaleField{kSheetMenu, 11};
inline constexpr MenuItem kOffsetXField{kOffsetMenu, 15};
inline constexpr MenuItem kOffsetYField{kOffsetMenu, 13};
inline constexpr MenuItem kLoadBoardField{kBoardMenu, 17};
inline constexpr MenuItem kDirectoryField{kOutputMenu, postprocess::kOutputDirectoryItem};
inline constexpr MenuItem kNameField{kOutputMenu, postprocess::kOutputNameItem};

// Which layers of the notes, or of the dimensions, are plotted. The numbers are the menus' values.
enum class Annotation { kOff = 0, kOn = 1, kComponentPrintOnly = 2, kSolderPrintOnly = 3 };

struct PenPlotter {
  explicit PenPlotter(Frame& frame);

  // Of the board with all that is to be plotted. Hides the symbols that the plot draws itself.
  std::optional<Box> Extents() const;
  void ShowSpecialSymbols();

  void ShowSettings();
  void StoreSettings();  // Due after every change of the job or the pens.

  bool IsOnSheet() const { return board_view.has_value(); }
  void LeaveSheet();  // Puts the board and its layers back, without showing them.
  void ShowBoard();

  Frame& frame;
  Kernel& kernel;
  const int start_zoom;
  ViewControl view;
  postprocess::PlotterSizeDialog sheet_dialog;
  const postprocess::DeviceParameters device;

  PenParameters pens;
  PlotJob job;
  Annotation notes = Annotation::kOn;
  Annotation dimensions = Annotation::kOn;
  bool stops_for_media = false;

  // While the sheet is shown.
  std::optional<postprocess::LayerStates> board_view;
  Box drawing;
};

}  // namespace etchwork::plotting::pen_plot
