// What a plot is made for and where it goes.
#pragma once

#include <string_view>

#include "postprocess/frame/inches.h"

namespace etchwork::postprocess {

// The numbers of both are those of the jobs, the parameter files and the menus.
enum class PlotKind { kPhoto = 0, kPen = 1 };
enum class OutputChannel { kDiskFile = 0, kSerialPort = 1, kParallelPort = 2 };

inline constexpr int kLastChannel = static_cast<int>(OutputChannel::kParallelPort);

inline constexpr double kLargestScale = 8;
constexpr bool IsPlotScale(double scale) { return scale > 0 && scale <= kLargestScale; }

// The driver setting of a pen plot, from 1.
inline constexpr int kFastestPenSpeed = 7;

constexpr std::string_view PlotKindName(PlotKind kind) {
  return kind == PlotKind::kPen ? "PEN" : "PHOTO";
}

struct PlotTarget {
  PlotKind kind = PlotKind::kPen;
  OutputChannel channel = OutputChannel::kDiskFile;
  double scale = 1;
  Inches sheet;

  bool IsPen() const { return kind == PlotKind::kPen; }
  bool IsDiskFile() const { return channel == OutputChannel::kDiskFile; }
};

}  // namespace etchwork::postprocess
