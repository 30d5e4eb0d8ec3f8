// Paints whole frames, for the window and for screenshots. It keeps the painted view, so that a
// frame in which only the cursor, the overlay or a text has changed costs next to nothing.
#pragma once

#include <filesystem>
#include <optional>

#include "host/screen/frame.h"
#include "host/screen/painting/canvas.h"
#include "host/screen/painting/screen_layout.h"

namespace etchwork::host {

inline constexpr Point kUsualWindowSize = kScreenSize * 2;

class Painter {
 public:
  explicit Painter(Point window_size = kUsualWindowSize);

  // What the frames from now on show in the view. False when they did so already.
  bool SetViewContents(ViewContents contents);
  void Paint(const Frame& frame);

  const Canvas& canvas() const { return canvas_; }
  const ScreenLayout& layout() const { return layout_; }
  [[nodiscard]] bool WritePng(const std::filesystem::path& path) const;

 private:
  void PaintScreen(const TextFrame& frame);
  void PaintScreen(const GraphicsFrame& frame);

  ScreenLayout layout_;
  Area view_area_;
  Canvas canvas_;
  Canvas view_canvas_;
  std::optional<ViewContents> view_contents_;
};

}  // namespace etchwork::host
