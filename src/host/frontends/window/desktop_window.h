// The window on the user's desktop, which shows a canvas. SDL runs for as long as it lives.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "host/screen/painting/canvas.h"

namespace etchwork::host {

class DesktopWindow {
 public:
  // Null when there is no display.
  static std::unique_ptr<DesktopWindow> Open();

  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;
  ~DesktopWindow();

  Point Size() const;
  void SetTitle(const std::string& title);
  void Show(const Canvas& canvas);

 private:
  DesktopWindow() = default;

  SDL_Window* window_ = nullptr;
};

}  // namespace etchwork::host
