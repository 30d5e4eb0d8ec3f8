// The four cursor grids and the dot raster of each side, and the menu that sets them.
#pragma once

#include <optional>
#include <string_view>

#include "modules/frame.h"

namespace etchwork {

// The cursor grid in use on the side in force, for PollMode.
int CurrentGrid(Kernel& kernel);

struct GridOptions {
  int menu = 0;
  std::string_view raster_prompt = "Raster size (.001-1.0 inch) - ";
  std::string_view grid_prompt = "Grid value (.001-1.0 inch ) - ";
};

class GridControl {
 public:
  GridControl(Frame& frame, const GridOptions& options);

  int menu() const { return options_.menu; }
  void ShowGridItems();
  void GridCommand(const Event& event);

 private:
  std::optional<int> AskSpacing(std::string_view prompt);
  void ShowSpacing(int item, std::string_view prefix, int entry);

  Frame& frame_;
  Kernel& kernel_;
  GridOptions options_;
};

}  // namespace etchwork
