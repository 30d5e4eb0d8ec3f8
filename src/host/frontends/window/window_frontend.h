// The front end for a person: a window, its pointer and keyboard, and the speaker.
//
// Programs poll both while they wait for the user and while they work, and only their drawing tells
// which. One whose frame stays the same for a few polls is at rest: the window paints and sleeps.
// Any other is at work: it is never put to sleep, and is painted now and then to show progress.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/frontends/window/desktop_window.h"
#include "host/frontends/window/tone_player.h"
#include "host/frontends/window/window_keys.h"
#include "host/screen/frontend.h"
#include "host/screen/painting/painter.h"
#include "host/services/kernel_state.h"

namespace etchwork::host {

class WindowFrontend final : public Frontend {
 public:
  // Attached to the state's input queue for as long as it lives.
  WindowFrontend(KernelState& state, std::unique_ptr<DesktopWindow> window);
  WindowFrontend(const WindowFrontend&) = delete;
  WindowFrontend& operator=(const WindowFrontend&) = delete;
  ~WindowFrontend() override;

  void Wait(Waiting waiting) override;
  void Attend(Occasion occasion) override;
  void Pause(int milliseconds) override;
  void Tone(Sound sound) override { tones_.Play(sound); }

 private:
  using Clock = std::chrono::steady_clock;

  bool IsAtRest();
  void Rest();
  void Refresh();
  void RenameWindow();

  void TakeEvents(std::chrono::milliseconds longest_wait);
  void Take(const SDL_Event& event);
  void TakeWindowEvent(const SDL_WindowEvent& event);
  void Push(const Action& action);
  void FollowPointer();
  Pointer PointerAt(Point dot) const;

  KernelState& state_;
  std::unique_ptr<DesktopWindow> window_;
  TonePlayer tones_;
  WindowKeys keys_;
  Painter painter_;
  SDL_TimerID attention_timer_;

  std::optional<Point> pointer_dot_;  // While the pointer is in the window.
  Pointer reported_pointer_;

  std::optional<Frame> polled_frame_;
  int quiet_polls_ = 0;
  std::optional<Frame> shown_frame_;
  bool stale_ = true;  // Something has happened since the last refresh.

  Clock::time_point next_events_;    // While at work.
  Clock::time_point next_progress_;  // While at work.
  Clock::time_point next_recheck_;   // While at rest.
  Clock::time_point next_title_;     // While at rest.
  std::string title_;
  std::optional<std::uint64_t> titled_changes_;  // The board's changes as the title last saw them.
};

// Null when there is no display.
std::unique_ptr<Frontend> OpenWindow(KernelState& state);

}  // namespace etchwork::host
