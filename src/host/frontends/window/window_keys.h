// The keyboard of the desktop, as the PC's.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/keyboard.h"

namespace etchwork::host {

// Characters come from the text events, so that every keyboard layout works; all other keys come
// from the key events.
class WindowKeys {
 public:
  // The keystrokes that the event stands for; mostly none.
  std::vector<Key> Translate(const SDL_Event& event);

 private:
  bool alt_held_ = false;  // Alt-T also arrives as the text "t".
};

}  // namespace etchwork::host
