/*
 * Splits typing between two kinds of SDL event: key-down events give the keys that carry no text
 * and the Alt combinations, text events give the characters. Translate remembers the left Alt from
 * the key event, so that the text that follows can be dropped.
 */
#include "host/frontends/window/window_keys.h"

#include <optional>

#include "platform/text.h"

namespace etchwork::host {
namespace {

std::optional<Key> KeyWithoutText(SDL_Keycode code, bool alt_held) {
  if (code >= SDLK_F1 && code <= SDLK_F10) {
    return KeyOf(static_cast<FunctionKey>(kF1 + (code - SDLK_F1)));
  }
  if (alt_held) {
    // SDL's codes for these keys are their ASCII characters, letters in lower case, so Alt with
    // SDLK_t becomes AltKey('T'); Alt with Enter gives nothing.
    const bool plain = (code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9);
    return plain ? std::optional(AltKey(ToUpper(static_cast<char>(code)))) : std::nullopt;
  }

  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyOf(kEnter);
    case SDLK_BACKSPACE:
      return KeyOf(kBackspace);
    case SDLK_ESCAPE:
      return KeyOf(kEscape);
    case SDLK_TAB:
      return KeyOf('\t');
    case SDLK_UP:
      return kUpArrow;
    case SDLK_DOWN:
      return kDownArrow;
    case SDLK_LEFT:
      return kLeftArrow;
    case SDLK_RIGHT:
      return kRightArrow;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::vector<Key> WindowKeys::Translate(const SDL_Event& event) {
  std::vector<Key> keys;
  if (event.type == SDL_KEYDOWN) {
    // The right Alt key types signs on many layouts.
    alt_held_ = (event.key.keysym.mod & KMOD_LALT) != 0;
    if (const auto key = KeyWithoutText(event.key.keysym.sym, alt_held_)) keys.push_back(*key);
  } else if (event.type == SDL_TEXTINPUT && !alt_held_) {
    for (const char character : FromUtf8(event.text.text)) keys.push_back(KeyOf(character));
  }
  return keys;
}

}  // namespace etchwork::host
