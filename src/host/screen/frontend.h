// The user's side of the host: the window, or a script that stands in for hands and eyes.
#pragma once

#include <string_view>

#include "platform/programs.h"
#include "platform/speaker.h"

namespace etchwork::host {

// What a waiting program can take.
enum class Waiting {
  kForEvent,      // Anything on the graphics screen.
  kForViewClick,  // The same, but the menus do not work: every click is one in the view.
  kForHotField,
  kForKey,
};

// What a program at work is doing when the front end gets its turn.
enum class Occasion { kHostCall, kKeyboardTest };

// Unwinds the running program and the loader.
[[noreturn]] inline void EndHost() { throw ProgramExit{.reason = ProgramExit::Reason::kHostEnds}; }

// A front end pushes the user's actions into the InputQueue that it is attached to, and paints
// when it has its turn.
class Frontend : public Speaker {
 public:
  // The program waits, and no click or key is queued. May return with nothing new, but then should
  // have slept for a moment: the program will ask again at once.
  virtual void Wait(Waiting waiting) = 0;

  // The program is at work. Called at every keyboard test, and at the first host call after
  // InputQueue::RequestAttention. Must not sleep.
  virtual void Attend(Occasion occasion) = 0;

  virtual void Pause(int milliseconds) = 0;

  // A text has been put on the message line or the status line, perhaps only for a moment.
  virtual void NoteLine(std::string_view /*text*/) {}
};

}  // namespace etchwork::host
