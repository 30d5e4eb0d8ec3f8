// What ORMIDAKE's commands work with, and the numbers of its menus.
#pragma once

#include <map>
#include <vector>

#include "modules/frame.h"
#include "modules/view_control.h"
#include "plotting/drill/drill_program.h"
#include "plotting/drill_plots/drill_table.h"
#include "postprocess/frame/output_menu.h"
#include "postprocess/frame/plot_modules.h"
#include "postprocess/frame/plotter_size.h"
#include "postprocess/frame/sheet_layout.h"

namespace etchwork::plotting {

inline constexpr int kTextSizeMenu = 25;
inline constexpr int kPhotoWaitMenu = 26;
inline constexpr int kDrawingsMenu = 30;
inline constexpr int kDrillPlotMenu = 31;
inline constexpr int kPanelInfoMenu = 32;
inline constexpr int kTemplateMenu = 33;
inline constexpr int kDrawingSpeedMenu = 34;
inline constexpr int kDrawingSheetMenu = 35;
inline constexpr int kPlotterMenu = 40;
inline constexpr int kDrawingOutputMenu = 41;

// In the menu of each drawing.
inline constexpr int kOffsetXItem = 16;
inline constexpr int kOffsetYItem = 14;
inline constexpr int kScaleItem = 8;

inline constexpr MenuItem kMarkerDirectoryField{kDrawingsMenu, 4};
inline constexpr MenuItem kPhotoItem{kPlotterMenu, 17};
inline constexpr MenuItem kPenItem{kPlotterMenu, 5};
inline constexpr MenuItem kLineWidthField{kPlotterMenu, 13};
inline constexpr MenuItem kDrawingDirectoryField{kDrawingOutputMenu,
                                                 postprocess::kOutputDirectoryItem};
inline constexpr MenuItem kDrawingNameField{kDrawingOutputMenu, postprocess::kOutputNameItem};
inline constexpr MenuItem kDrawingLimitField{kDrawingOutputMenu, postprocess::kKbyteLimitItem};

// A drawing has the number of its menu.
enum class Drawing {
  kDrillPlot = kDrillPlotMenu,
  kPanelInfo = kPanelInfoMenu,
  kTemplate = kTemplateMenu
};

// None of these outlasts the program.
struct DrawingSettings {
  Drawing drawing = Drawing::kDrillPlot;
  postprocess::PlotTarget target;
  std::map<Drawing, Inches> offsets{
      {Drawing::kDrillPlot, {}}, {Drawing::kPanelInfo, {}}, {Drawing::kTemplate, {}}};

  PatchSelection patches = PatchSelection().set();
  int text_size = 1;
  bool describes_panel = true;

  int line_width = 0;  // Mils, of the markers.
  int pen_speed = postprocess::kFastestPenSpeed;
  bool waits_for_photoplotter = false;

  Inches Offset() const { return offsets.at(drawing); }
};

struct DrawingJob {
  // Gives up when there is no board or no post-processing job. `serve` gets the picks of other
  // menus while the sheet size dialog is up.
  DrawingJob(Frame& frame, void (*serve)(DrawingJob&, const Event&));

  // The part of the board's plane that is drawn; for the panel info it has no meaning.
  Box Extents(Drawing drawing) const;
  DrillTable Table(const DrawingSettings& wanted) const;
  postprocess::SheetLayout Layout(const DrawingSettings& wanted) const;

  // Takes the settings and shows their layout, unless that lies out of range.
  void Change(const DrawingSettings& wanted);
  void ShowSettings();
  void ShowLayout();
  void ShowFilePrefix(std::string_view prefix);

  Frame& frame;
  Kernel& kernel;
  const Box board;
  const ReportFormat report;
  const postprocess::JobParameters artwork_job;
  const postprocess::DeviceParameters device;
  const std::vector<Tool> tools;
  DrawingSettings settings;
  ViewControl view;
  postprocess::PlotterSizeDialog sheet_dialog;
};

bool HasLineAperture(Kernel& kernel, int width);

}  // namespace etchwork::plotting
