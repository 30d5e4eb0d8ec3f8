// The settings that drawing calls go by, as the program last made them.
#pragma once

#include "kernel/geometry.h"
#include "platform/text_screen.h"

namespace etchwork::host {

struct DrawingState {
  // Of direct calls.
  int colour = kWhite;
  int line_style = 0;
  int text_rotation = 0;
  int text_size = 0;

  // While plotting, shapes go to the plot driver instead of the picture.
  bool plotting = false;
  Point plot_origin;
  int plot_line_width = 0;
};

}  // namespace etchwork::host
