// The PC speaker's square wave, through the desktop's audio device. Silent when there is none.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/speaker.h"

namespace etchwork::host {

class TonePlayer {
 public:
  TonePlayer() = default;
  TonePlayer(const TonePlayer&) = delete;
  TonePlayer& operator=(const TonePlayer&) = delete;
  ~TonePlayer();

  // After the tones before it; does not wait.
  void Play(Sound sound);

 private:
  std::optional<SDL_AudioDeviceID> device_;  // Sought at the first tone; 0 if none was found.
};

}  // namespace etchwork::host
