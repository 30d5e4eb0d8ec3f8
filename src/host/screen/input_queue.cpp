/*
 * Queues moves, clicks and keys in one order of arrival. Poll takes from the front, the due moves
 * and then at most one click or key, while the keyboard calls pick keys out from behind clicks and
 * moves. Trapped keys run their handlers through guard_, whether Poll or Attend finds them. A
 * close request lies until Wait, which asks the question or ends the host.
 */
#include "host/screen/input_queue.h"

#include <algorithm>
#include <utility>

namespace etchwork::host {
namespace {

constexpr int kCursorLimit = 32000;

Point WithinReach(Point place) {
  return {std::clamp(place.x, -kCursorLimit, kCursorLimit),
          std::clamp(place.y, -kCursorLimit, kCursorLimit)};
}

// A move out of the view leaves the cursor where the one before it put it.
bool Supersedes(const Action& later, const Action& earlier) {
  const Pointer* to = std::get_if<Pointer>(&later);
  const Pointer* from = std::get_if<Pointer>(&earlier);
  return to && from && (to->in_view || !from->in_view);
}

}  // namespace

// Moves must not pile up during long work, since every keyboard test looks through the queue.
void InputQueue::Push(const Action& action) {
  while (!actions_.empty() && Supersedes(action, actions_.back())) actions_.pop_back();
  actions_.push_back(action);
}

// TrapKey fills the slots from kF1 to kF10 only, so a key that is no function key finds an empty
// handler.
bool InputQueue::IsTrapped(Key key) const {
  return static_cast<bool>(traps_[FunctionKeyOf(key)].handler);
}

InputQueue::Taken InputQueue::Poll(Waiting waiting) {
  unread_key_.reset();

  // Moves are taken before the test, so a queue of moves alone still leads to a wait. The second
  // TakeMoves collects what the front end pushed meanwhile.
  Taken taken{.moved = TakeMoves()};
  if (actions_.empty()) Wait(waiting);
  taken.moved |= TakeMoves();
  if (actions_.empty()) return taken;

  // Copied and removed before a trap can run, since a handler may poll this queue itself.
  const Action action = actions_.front();
  actions_.pop_front();
  if (const Key* key = std::get_if<Key>(&action)) {
    taken.key = *key;
    // Noted before the handler runs, because that may remove its own trap.
    taken.trapped = IsTrapped(*key);
    TakePolledKey(*key);
  } else {
    taken.click = std::get<Button>(action);
  }
  return taken;
}

bool InputQueue::TakeKey(Key key) {
  if (frontend_) frontend_->Attend(Occasion::kKeyboardTest);
  // Removes all queued presses of the key: three presses answer one test.
  return std::erase(actions_, Action(key)) > 0;
}

void InputQueue::NoteLine(std::string_view text) {
  if (frontend_) frontend_->NoteLine(text);
}

void InputQueue::ForgetProgram() {
  traps_ = {};
  unread_key_.reset();
}

bool InputQueue::KeyWaiting() {
  Attend(Occasion::kKeyboardTest);
  if (!unread_key_) unread_key_ = TakeFirstKey(/*trapped=*/false);
  return unread_key_.has_value();
}

std::optional<Key> InputQueue::ReadKey() {
  KeyWaiting();
  return std::exchange(unread_key_, std::nullopt);
}

Key InputQueue::ReadKeyBlocking() {
  if (unread_key_) return *std::exchange(unread_key_, std::nullopt);

  while (true) {
    if (!frontend_ && actions_.empty()) EndHost();
    const Taken taken = Poll(Waiting::kForKey);
    // Poll has left an ordinary key unread as well; without this the next ReadKey would give it a
    // second time. Clicks that come up in this loop are dropped.
    unread_key_.reset();
    if (taken.key && !taken.trapped) return *taken.key;
  }
}

void InputQueue::FlushKeys() {
  // Trapped keys already pressed still run their handlers; the flush then takes the others.
  Attend(Occasion::kHostCall);
  std::erase_if(actions_, [](const Action& action) { return std::holds_alternative<Key>(action); });
  unread_key_.reset();
}

void InputQueue::TrapKey(FunctionKey key, Routine handler) {
  if (key >= kF1 && key <= kF10) traps_[key].handler = std::move(handler);
}

// A trapped key overtakes the clicks before it: it is how the user stops long work.
void InputQueue::Attend(Occasion occasion) {
  // Cleared before the front end's turn, so a request made during that turn brings another one.
  attention_.store(false, std::memory_order_relaxed);
  if (frontend_) frontend_->Attend(occasion);
  while (const auto key = TakeFirstKey(/*trapped=*/true)) RunTrap(*key);
}

void InputQueue::Wait(Waiting waiting) {
  if (frontend_ && !close_requested_) frontend_->Wait(waiting);
  // The request is used up before the question runs, so the waits inside the question do not start
  // it again.
  if (std::exchange(close_requested_, false) && !asking_) AskClosingQuestion();
}

void InputQueue::AskClosingQuestion() {
  if (!closing_question_) EndHost();

  const int last_key = parameters_.Get(kParamLastKey);
  // The `running` marks travel with the traps and return to the same slots, which RunTrap needs
  // when the question came up inside a handler.
  Traps traps = std::exchange(traps_, {});
  asking_ = true;
  guard_(closing_question_);
  asking_ = false;
  traps_ = std::move(traps);
  unread_key_.reset();
  // The keys that answered the question must not show up as the program's last key.
  parameters_.Set(kParamLastKey, last_key);
}

bool InputQueue::TakeMoves() {
  bool moved = false;
  // Stops at the first click or key, so that pointer_ still tells where that click fell.
  while (!actions_.empty() && std::holds_alternative<Pointer>(actions_.front())) {
    const Pointer before = std::exchange(pointer_, std::get<Pointer>(actions_.front()));
    if (pointer_.on_item != before.on_item) help_shown_ = true;
    if (pointer_.in_view) cursor_ = WithinReach(*pointer_.in_view);
    actions_.pop_front();
    moved = true;
  }
  return moved;
}

std::optional<Key> InputQueue::TakeFirstKey(bool trapped) {
  const auto found = std::ranges::find_if(actions_, [&](const Action& action) {
    const Key* key = std::get_if<Key>(&action);
    return key && IsTrapped(*key) == trapped;
  });
  if (found == actions_.end()) return std::nullopt;

  const Key key = std::get<Key>(*found);
  actions_.erase(found);
  parameters_.Set(kParamLastKey, key.AsWord());
  return key;
}

void InputQueue::TakePolledKey(Key key) {
  parameters_.Set(kParamLastKey, key.AsWord());
  if (IsTrapped(key)) {
    RunTrap(key);
  } else if (!FunctionKeyOf(key)) {
    // An untrapped function key is reported in Taken but is not left for ReadKey.
    unread_key_ = key;
  }
}

// A handler is not entered twice, and runs as a copy since it may remove its own trap.
void InputQueue::RunTrap(Key key) {
  Trap& trap = traps_[FunctionKeyOf(key)];
  if (trap.running) return;

  trap.running = true;
  guard_(Routine(trap.handler));
  trap.running = false;
}

}  // namespace etchwork::host
