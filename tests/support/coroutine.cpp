/*
 * Passes a single turn between the caller and the body's thread: each side gives it away, then
 * waits until body_has_turn_ names it again.
 */
#include "support/coroutine.h"

namespace etchwork {

void Coroutine::Resume() {
  if (finished_) return;

  if (!started()) {
    thread_ = std::jthread([this] {
      AwaitTurn(/*of_body=*/true);
      body_();
      // Must come before GiveTurn, so that the caller sees it when Resume returns.
      finished_ = true;
      GiveTurn(/*to_body=*/false);
    });
  }
  GiveTurn(/*to_body=*/true);
  AwaitTurn(/*of_body=*/false);
}

void Coroutine::Yield() {
  GiveTurn(/*to_body=*/false);
  AwaitTurn(/*of_body=*/true);
}

void Coroutine::GiveTurn(bool to_body) {
  const std::lock_guard lock(mutex_);
  body_has_turn_ = to_body;
  turn_changed_.notify_one();
}

void Coroutine::AwaitTurn(bool of_body) {
  std::unique_lock lock(mutex_);
  turn_changed_.wait(lock, [&] { return body_has_turn_ == of_body; });
}

}  // namespace etchwork
