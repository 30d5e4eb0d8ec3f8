// The wait at the head of a menu program's command loop: the menu input starts, events are polled
// until an item is picked, and the pick is acknowledged before its command runs.
//
//   constexpr CommandWait kWait = {.start = WaitStart::kInputOnly, .tone = kHotFieldClick};
//   for (;;) Dispatch(kCommands, editor, AwaitCommand(frame, kWait, [&] { return Poll(); }));
#pragma once

#include <functional>
#include <optional>

#include "modules/frame.h"

namespace etchwork {

// What a wait does as it starts the menu input. The order of the steps counts: a key that is
// trapped on the way into the call that takes the overlay pen is kept by one and dropped by the
// other.
enum class WaitStart {
  kInputOnly,
  kClearKey,             // A function key pressed during the last command is dropped.
  kClearKeyThenOverlay,  // The overlay pen is for the marks that follow the cursor.
  kOverlayThenClearKey,
  kOverlayBeforeInput,  // As kOverlayThenClearKey, but the pen is taken before the input starts.
};

enum class EmptyEvent {
  kPolledOver,    // An event without an item does not end the wait.
  kAcknowledged,  // It is acknowledged as a pick would be, and the wait starts again.
};

// How the programs' waits differ. The acknowledgement of a pick takes the steps below in the order
// in which they are listed, except where `sounds_last` says otherwise.
struct CommandWait {
  WaitStart start = WaitStart::kClearKey;
  bool switches_modules = false;  // The Alt keys of the layout modules chain to another module.
  EmptyEvent empty_event = EmptyEvent::kPolledOver;

  bool drops_key = false;  // A key pressed during the wait is not meant for the command.
  std::optional<Sound> tone;
  bool clears_message = true;
  bool sounds_last = false;  // The tone comes after the message line is cleared.
};

// One poll, with whatever the program serves meanwhile: view commands, zoom keys, function keys.
using CommandPoll = std::function<Event()>;

// The whole wait: gives the next event with an item.
Event AwaitCommand(Frame& frame, const CommandWait& wait, const CommandPoll& poll);

// The wait's two halves, for a program that shows something of its own once the wait has started,
// or that serves some picks itself and then waits on without starting again. The second polls
// until an item is picked, or with EmptyEvent::kAcknowledged until any event, and acknowledges it.
void BeginCommandWait(Frame& frame, const CommandWait& wait);
Event AwaitPickedItem(Frame& frame, const CommandWait& wait, const CommandPoll& poll);

}  // namespace etchwork
