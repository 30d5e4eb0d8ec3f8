// PRINT.BIN, the utility module that gathers a plot's dots band by band and prints them.
#pragma once

#include <optional>
#include <string_view>

#include "kernel/binding.h"
#include "kernel/geometry.h"

namespace etchwork {

inline constexpr std::string_view kRasterPrinterModule = "PRINT.BIN";
inline constexpr int kModuleControlStrings = 6;  // Numbered from 0.

// The "value" and the "mode" of the printer parameter file.
struct RasterFormat {
  int dots_across = 0;
  int dots_per_inch = 0;  // Across the paper.
};

enum class BandGround { kBlank, kInked };

// Points are dots: x is the row, down the paper, and y the column. They may lie far off the band.
class RasterPrinterCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  void SetControlString(int number, std::string_view codes);

  // Turns the ink on and the width to 0. Gives the band's size.
  Point StartBand(const RasterFormat& format, BandGround ground);
  void SetInk(bool ink);  // Without it, what follows erases.

  void SetStrokeWidth(int mils_on_paper);
  void MoveTo(Point to);
  void DrawTo(Point to);

  // The second fills what the last thin line covers while its first point travels that way.
  void ThinLine(Point from, Point to);
  void SweepLine(Point from, Point to);

  // The rows done, which may be a few more. Nothing when the port fails or the user presses Space.
  std::optional<int> PrintBand(int rows);
};

}  // namespace etchwork
