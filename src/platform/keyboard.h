// The keyboard as a program reads it for itself, beside the kernel's event polls.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace etchwork {

class TextScreen;

// A keystroke. Function, Alt and arrow keys are "extended": a scan code and no character.
struct Key {
  char character = 0;
  int scan_code = 0;

  constexpr bool IsExtended() const { return character == 0; }
  constexpr int Code() const { return static_cast<unsigned char>(character); }
  constexpr int AsWord() const { return scan_code * 256 + Code(); }  // As in ParamLastKey.

  bool operator==(const Key&) const = default;
};

inline constexpr char kBackspace = '\b';
inline constexpr char kEnter = '\r';
inline constexpr char kEscape = '\x1B';

inline constexpr Key kUpArrow{0, 72};
inline constexpr Key kLeftArrow{0, 75};
inline constexpr Key kRightArrow{0, 77};
inline constexpr Key kDownArrow{0, 80};

enum FunctionKey : int { kNoFunctionKey, kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10 };

inline constexpr int kF1ScanCode = 59;

constexpr Key KeyOf(FunctionKey key) { return {0, kF1ScanCode + key - kF1}; }

constexpr FunctionKey FunctionKeyOf(Key key) {
  const int number = key.scan_code - kF1ScanCode + kF1;
  const bool is_one = key.IsExtended() && number >= kF1 && number <= kF10;
  return is_one ? static_cast<FunctionKey>(number) : kNoFunctionKey;
}

// The key that types the character, with the scan code that it has on a PC.
Key KeyOf(char character);

// Alt with a capital letter or a digit.
Key AltKey(char character);

class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // For long work that a key may stop. Neither waits.
  virtual bool KeyWaiting() = 0;
  virtual std::optional<Key> ReadKey() = 0;

  // For prompts and "any key". Never wait by looping over the two above.
  virtual Key ReadKeyBlocking() = 0;

  virtual void FlushKeys() = 0;

  // A trapped key is not delivered. Its handler runs instead, on entry to the next kernel call or
  // keyboard read, and may chain. An empty handler removes the trap; so does the program's end.
  virtual void TrapKey(FunctionKey key, std::function<void()> handler) = 0;
};

// Echoes at the cursor, with Backspace, until Enter.
std::string InputLine(Keyboard& keyboard, TextScreen& screen);

}  // namespace etchwork
