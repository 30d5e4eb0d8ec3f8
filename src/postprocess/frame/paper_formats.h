// The six sheet sizes that the plotter size dialog offers.
#pragma once

#include <array>
#include <string>

#include "postprocess/frame/plot_target.h"

namespace etchwork::postprocess {

// X runs across the plotter.
struct PaperFormat {
  std::string metric_name;
  std::string inch_name;
  double y_millimetres = 0;
  double y_inches = 0;
  double x_millimetres = 0;
  double x_inches = 0;

  // The two series differ: A4 is not A.
  const std::string& Name(const Units& units) const;
  Inches Size(const Units& units) const;
};

inline constexpr int kPaperFormatCount = 6;
using PaperFormats = std::array<PaperFormat, kPaperFormatCount>;

// From "PLTFRM.PRM" (paper) or "FLMFRM.PRM" (film); the built-in ones unless it has all six.
PaperFormats ReadPaperFormats(FileSystem& files, PlotKind kind);

}  // namespace etchwork::postprocess
