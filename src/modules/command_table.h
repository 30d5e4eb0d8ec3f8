// A program's commands as one table from menu items to functions:
//
//   constexpr Command<TraceEditor> kCommands[] = {
//       {{kTracesMenu, 14}, DrawTrace},
//       {{kTracesMenu, 11}, MoveAtCursor},
//       {{kWidthMenu, kAnyItem}, ChooseWidth},
//   };
//   Dispatch(kCommands, editor, event);
#pragma once

#include <span>
#include <type_traits>

#include "kernel/display.h"

namespace etchwork {

// Stands for every item of a menu but 0. Put such a row after those for its single items.
inline constexpr int kAnyItem = -1;

// Besides the program's own object, a function may take the cursor or the whole event.
template <typename Program>
class Command {
 public:
  constexpr Command(MenuItem item, void (*run)(Program&)) : item_(item), plain_(run) {}
  constexpr Command(MenuItem item, void (*run)(Program&, Point)) : item_(item), at_cursor_(run) {}
  constexpr Command(MenuItem item, void (*run)(Program&, const Event&))
      : item_(item), with_event_(run) {}

  constexpr bool Serves(const Event& event) const {
    if (!event.ready || event.menu != item_.menu) return false;
    return item_.item == kAnyItem ? event.item != 0 : event.item == item_.item;
  }

  void Run(Program& program, const Event& event) const {
    if (plain_) plain_(program);
    if (at_cursor_) at_cursor_(program, event.at);
    if (with_event_) with_event_(program, event);
  }

 private:
  MenuItem item_;
  void (*plain_)(Program&) = nullptr;
  void (*at_cursor_)(Program&, Point) = nullptr;
  void (*with_event_)(Program&, const Event&) = nullptr;
};

// Runs the first command that serves the event. False when none does.
template <typename Program>
bool Dispatch(std::type_identity_t<std::span<const Command<Program>>> commands, Program& program,
              const Event& event) {
  for (const Command<Program>& command : commands) {
    if (command.Serves(event)) {
      command.Run(program, event);
      return true;
    }
  }
  return false;
}

}  // namespace etchwork
