// The PC speaker.
#pragma once

namespace etchwork {

inline constexpr int kClockTick = 55;  // Milliseconds.

struct Sound {
  int hertz = 0;
  int milliseconds = 0;

  bool operator==(const Sound&) const = default;
};

inline constexpr Sound kBeep{800, 250};

// Sounds are played one after another; the program does not wait for them.
class Speaker {
 public:
  virtual ~Speaker() = default;

  virtual void Tone(Sound sound) = 0;
  void Beep() { Tone(kBeep); }
};

}  // namespace etchwork
