// How new traces are drawn. The settings live in the menus and the kernel, and so outlast the
// program.
#pragma once

#include "kernel/kernel.h"

namespace etchwork::editing::traces {

struct SegmentStyle {
  Layer layer{};
  int width = 0;

  bool operator==(const SegmentStyle&) const = default;
};

class DrawingSettings {
 public:
  // Gives each setting that has no value yet its default.
  explicit DrawingSettings(Kernel& kernel);

  SegmentStyle Style() const;
  bool PinsOnly() const;
  bool SquareCorners() const;
  bool Rounding() const;
  int Radius() const;

  // "+" and "-" step by one unit, "*" by one grid step the same way. Other keys do nothing.
  void ChangeRadius(char key);

 private:
  void ShowRadius();

  Kernel& kernel_;
  int radius_direction_ = 1;
};

}  // namespace etchwork::editing::traces
