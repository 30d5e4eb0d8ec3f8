// A function that can stop in the middle and be taken up again. It has a thread of its own, but
// only one side ever runs, so neither needs locks.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace etchwork {

class Coroutine {
 public:
  // A body that has started must finish before the coroutine goes away.
  explicit Coroutine(std::function<void()> body) : body_(std::move(body)) {}

  // From outside: runs the body until it yields or finishes.
  void Resume();

  // From inside: returns with the next Resume.
  void Yield();

  bool started() const { return thread_.joinable(); }
  bool finished() const { return finished_; }
  bool is_inside() const { return body_has_turn_; }

 private:
  void GiveTurn(bool to_body);
  void AwaitTurn(bool of_body);

  std::function<void()> body_;
  std::mutex mutex_;
  std::condition_variable turn_changed_;
  bool body_has_turn_ = false;
  bool finished_ = false;
  std::jthread thread_;
};

}  // namespace etchwork
