// Seeded damage to good files, and a watchdog that turns a hang into a failure. Both serve the
// tests that feed the suite what no careful user would: cut files, flipped bytes, numbers out of
// all bounds, endless lines, and random clicks and keys.
//
// ETCHWORK_ROUNDS sets how many damaged files each reader gets (or how many steps a random user
// takes), and ETCHWORK_SEED the first seed; a long run by hand sets them, CI keeps the defaults.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace etchwork {

// The value of a numeric environment variable, or `fallback`.
std::uint64_t SettingFromEnvironment(const char* name, std::uint64_t fallback);

class Mangler {
 public:
  explicit Mangler(std::uint64_t seed) : random_(seed) {}

  // One to three kinds of damage, chosen and placed at random.
  std::string Mangle(std::string bytes);

  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

 private:
  void Cut(std::string& bytes);
  void Flip(std::string& bytes);
  void ReplaceNumber(std::string& bytes);
  void OverwriteWord(std::string& bytes);
  void InsertLongLine(std::string& bytes);
  void RepeatPiece(std::string& bytes);

  std::mt19937_64 random_;
};

// Aborts the process with its note when it is not disarmed in time.
class Watchdog {
 public:
  Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog();

  void Arm(std::string note, std::chrono::seconds limit);
  void Disarm();

 private:
  void Watch();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::string note_;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
  bool armed_ = false;
  bool closing_ = false;
  std::thread thread_;
};

}  // namespace etchwork
