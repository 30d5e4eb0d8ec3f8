// The user's actions on their way from the front end to the program, and the function-key traps.
#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "host/screen/frontend.h"
#include "host/screen/parameter_store.h"
#include "kernel/geometry.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace etchwork::host {

// Where the pointer is. Over the lines under the view, or outside the window, it is in no place.
struct Pointer {
  std::optional<Point> in_view;         // In units.
  std::optional<int> on_item;           // A row of the menu column; 0 is the title.
  std::optional<TextPosition> on_text;  // A cell of the text screen.

  bool operator==(const Pointer&) const = default;
};

// A click falls where the last Pointer before it was.
enum class Button { kLeft, kRight };

using Action = std::variant<Pointer, Button, Key>;

class InputQueue : public Keyboard {
 public:
  using Routine = std::function<void()>;

  // What one poll took: the moves that were due, and at most one click or key.
  struct Taken {
    bool moved = false;
    std::optional<Button> click;
    std::optional<Key> key;
    bool trapped = false;  // The key went to its trap.
  };

  explicit InputQueue(ParameterStore& parameters) : parameters_(parameters) {}

  // Without a front end polls find only what was pushed, and waiting for a key ends the host.
  void Attach(Frontend* frontend) { frontend_ = frontend; }

  // For the front end.
  void Push(const Action& action);
  void RequestClose() { close_requested_ = true; }
  void RequestAttention() { attention_.store(true, std::memory_order_relaxed); }  // Any thread.
  bool IsTrapped(Key key) const;

  // As of the last poll. The cursor is where the pointer last was in the view.
  const Pointer& pointer() const { return pointer_; }
  Point cursor() const { return cursor_; }

  // The help of the item under the pointer gives way to news, until the pointer leaves that item
  // or another menu comes up under it. A menu is told by its number and title.
  using ShownMenu = std::pair<int, std::string>;
  bool help_shown(const ShownMenu& menu) const { return help_shown_ || menu != help_hidden_in_; }
  void HideHelp(ShownMenu menu) {
    help_shown_ = false;
    help_hidden_in_ = std::move(menu);
  }

  // The question runs at the first wait after RequestClose, with the program's traps set aside.
  // It ends the host, or returns to let the program go on. Without one the host just ends.
  void AskBeforeClosing(Routine question) { closing_question_ = std::move(question); }

  // Traps and the closing question run inside `guard`, which hides them from the program.
  void GuardInterruptions(std::function<void(const Routine&)> guard) { guard_ = std::move(guard); }

  // For the kernel.
  void EnterHostCall() {
    if (attention_.load(std::memory_order_relaxed)) Attend(Occasion::kHostCall);
  }
  Taken Poll(Waiting waiting);
  void DropUnreadKey() { unread_key_.reset(); }
  bool TakeKey(Key key);  // If it has been pressed. Runs no trap, so a call may ask in mid-work.
  void NoteLine(std::string_view text);
  void ForgetProgram();  // Its traps, and a key that it has left unread.

  bool KeyWaiting() override;
  std::optional<Key> ReadKey() override;
  Key ReadKeyBlocking() override;
  void FlushKeys() override;
  void TrapKey(FunctionKey key, Routine handler) override;

 private:
  struct Trap {
    Routine handler;
    bool running = false;
  };
  using Traps = std::array<Trap, kF10 + 1>;

  void Attend(Occasion occasion);
  void Wait(Waiting waiting);
  void AskClosingQuestion();
  bool TakeMoves();
  std::optional<Key> TakeFirstKey(bool trapped);
  void TakePolledKey(Key key);
  void RunTrap(Key key);

  ParameterStore& parameters_;
  Frontend* frontend_ = nullptr;
  std::atomic<bool> attention_ = false;

  std::deque<Action> actions_;
  std::optional<Key> unread_key_;  // The program's to read until the next poll.
  Pointer pointer_;
  Point cursor_;
  bool help_shown_ = true;
  ShownMenu help_hidden_in_;

  Traps traps_;
  std::function<void(const Routine&)> guard_ = [](const Routine& routine) { routine(); };
  Routine closing_question_;
  bool close_requested_ = false;
  bool asking_ = false;
};

}  // namespace etchwork::host
