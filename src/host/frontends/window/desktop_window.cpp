#include "host/frontends/window/desktop_window.h"

#include <algorithm>
#include <string_view>

#include "host/screen/painting/painter.h"

namespace etchwork::host {
namespace {

constexpr char kTitle[] = "Etchwork";  // Until a board is named.

void GiveHints() {
  // OpenGL is slow to start, and we only ever copy one picture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  // SDL's ways are those of a game; these make the window an ordinary one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// Without a display SDL falls back, silently, on a driver that shows nothing.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy";
}

// The usual size, or as much of it as the desktop has room for.
Point FirstSize() {
  constexpr int kTitleBarHeight = 40;
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kUsualWindowSize;
  const double share = std::min({1.0, 1.0 * room.w / kUsualWindowSize.x,
                                 1.0 * (room.h - kTitleBarHeight) / kUsualWindowSize.y});
  return {Round(share * kUsualWindowSize.x), Round(share * kUsualWindowSize.y)};
}

// Without any of these SDL still tries Wayland, whose library complains on standard error.
bool IsDisplayNamed() {
  return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open() {
  if (!IsDisplayNamed()) return nullptr;

  GiveHints();
  std::unique_ptr<DesktopWindow> opened(new DesktopWindow);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0 || !HasDisplay()) return nullptr;

  const Point size = FirstSize();
  opened->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                     size.y, SDL_WINDOW_RESIZABLE);
  if (!opened->window_) return nullptr;
  SDL_SetWindowMinimumSize(opened->window_, kScreenSize.x, kScreenSize.y);
  return opened;
}

DesktopWindow::~DesktopWindow() {
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

Point DesktopWindow::Size() const {
  Point size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

void DesktopWindow::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(window_, title.c_str());
}

void DesktopWindow::Show(const Canvas& canvas) {
  constexpr int kBitsPerDot = 32;
  const Point size = canvas.size();
  SDL_Surface* source =
      SDL_CreateRGBSurfaceWithFormatFrom(canvas.Dots().data(), size.x, size.y, kBitsPerDot,
                                         size.x * sizeof(Rgb), SDL_PIXELFORMAT_RGB888);
  if (SDL_BlitSurface(source, nullptr, SDL_GetWindowSurface(window_), nullptr) == 0) {
    SDL_UpdateWindowSurface(window_);
  }
  SDL_FreeSurface(source);
}

}  // namespace etchwork::host
