// The dialog in which the user types the size of the plotter's sheet or picks a paper format.
#pragma once

#include <functional>

#include "postprocess/frame/paper_formats.h"

namespace etchwork::postprocess {

inline constexpr double kLargestSheet = 65;  // Inches, each way.

struct PlotterSizeOptions {
  int menu = 2;
  double limit = kLargestSheet;
  bool bare_unit = false;  // Prompts say "mm", not " mm ".

  // Gets the picks of other menus while the dialog is up.
  std::function<void(const Event&)> serve_other_menu;
};

constexpr bool IsSheetDefined(Inches sheet) { return sheet.x != 0 && sheet.y != 0; }

class PlotterSizeDialog {
 public:
  PlotterSizeDialog(Frame& frame, PlotterSizeOptions options);

  // Reads the formats of that kind of plot, and writes their names and the kind's into the menu.
  // Due before the dialog first comes up.
  void ShowPaperFormats(PlotKind kind);
  void ShowSize(Inches sheet);

  // Opens the menu, and closes it when the user is done and both sides have a length.
  Inches DefinePlotterSize(Inches sheet);

 private:
  Inches Serve(const Event& event, Inches sheet);
  bool IsSide(double inches) const { return inches > 0 && inches <= options_.limit; }

  Frame& frame_;
  PlotterSizeOptions options_;
  PaperFormats formats_;
};

}  // namespace etchwork::postprocess
