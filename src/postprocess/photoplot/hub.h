// What BRELVAN's commands work with, and the numbers of its menus.
#pragma once

#include "modules/view_control.h"
#include "postprocess/artworks/artwork_contents.h"
#include "postprocess/frame/board_commands.h"
#include "postprocess/frame/job_parameters.h"
#include "postprocess/frame/output_menu.h"
#include "postprocess/frame/plot_modules.h"
#include "postprocess/photoplot/aperture_diagnostics.h"

namespace etchwork::postprocess {

inline constexpr int kHubMenu = 10;
inline constexpr int kFilesMenu = 11;
inline constexpr int kPlotterMenu = 12;
inline constexpr int kOutputMenu = 13;
inline constexpr int kPenSpeedMenu = 14;
inline constexpr int kDisplayMenu = 15;
inline constexpr int kPenOptionBMenu = 16;
inline constexpr int kPenOptionCMenu = 17;
inline constexpr int kGenerateMenu = 18;
inline constexpr int kPenOptionAMenu = 21;
inline constexpr int kPhotoWaitMenu = 22;
inline constexpr int kJobModeMenu = 23;
inline constexpr int kOverwriteMenu = 24;
inline constexpr int kMediaStopMenu = 25;
inline constexpr int kDrillMenu = 49;

inline constexpr MenuItem kDataDirectoryField{kFilesMenu, 12};
inline constexpr MenuItem kPhotoItem{kPlotterMenu, 17};
inline constexpr MenuItem kPenItem{kPlotterMenu, 13};
inline constexpr MenuItem kPenWidthField{kPlotterMenu, 7};
inline constexpr MenuItem kOutputDirectoryField{kOutputMenu, kOutputDirectoryItem};
inline constexpr MenuItem kPrefixField{kOutputMenu, kOutputNameItem};
inline constexpr MenuItem kLimitField{kOutputMenu, kKbyteLimitItem};
inline constexpr MenuItem kLoadBoardField{kHubMenu, 16};

constexpr std::string_view OutputExtension(PlotKind kind) {
  return kind == PlotKind::kPen ? ".APL" : ".GBR";
}

struct Hub {
  explicit Hub(Frame& frame);

  // The board, with the job's settings in the menus and the first menu open. A board without a
  // usable job gets the one in force.
  void ShowJobPage();

  // Due after every change of the job.
  void StoreJob();

  void RestoreStartZoom() { kernel.SetParameter(kParamViewZoom, start_zoom); }

  Frame& frame;
  Kernel& kernel;
  const int start_zoom;
  ViewControl view;
  NetHighlight highlight;

  const ArtworkContents contents;
  const DeviceParameters device;
  JobParameters job;
  ApertureDiagnostics diagnostics;

 private:
  void ShowNames();
  void ShowSettings();
};

}  // namespace etchwork::postprocess
