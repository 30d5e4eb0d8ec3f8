/*
 * Mangle damages a string in one to three passes, each handing it to one of six helpers that edit
 * it in place. All choices are drawn through Below from one generator, so an added or reordered
 * draw changes the damage a seed gives. Watchdog is separate: its thread polls a deadline that Arm
 * and Disarm change under the shared mutex.
 */
#include "support/mangler.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace etchwork {
namespace {

// Numbers at and beyond the edges of bytes, words, long words and doubles.
constexpr std::array<std::string_view, 12> kWildNumbers = {
    "-1",   "0",     "255",        "-32768",      "32767",  "65536",
    "-0.5", "1e308", "2147483648", "-2147483649", "999999", "99999999999999999999999",
};

constexpr std::array<std::uint16_t, 6> kWildWords = {0xFFFF, 0x8000, 0x7FFF,
                                                     0x0000, 0x0001, 0x00FF};

}  // namespace

std::uint64_t SettingFromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  // Text with no number at its start gives 0, not the fallback.
  return std::strtoull(text, nullptr, 10);
}

std::string Mangler::Mangle(std::string bytes) {
  // The same kind may come up twice. After a cut to nothing, only InsertLongLine still has an
  // effect.
  const int kinds = 1 + Below(3);
  for (int count = 0; count < kinds; ++count) {
    switch (Below(6)) {
      case 0:
        Cut(bytes);
        break;
      case 1:
        Flip(bytes);
        break;
      case 2:
        ReplaceNumber(bytes);
        break;
      case 3:
        OverwriteWord(bytes);
        break;
      case 4:
        InsertLongLine(bytes);
        break;
      default:
        RepeatPiece(bytes);
        break;
    }
  }
  return bytes;
}

void Mangler::Cut(std::string& bytes) {
  // At least one byte goes, and perhaps all, since Below stops short of the size.
  if (!bytes.empty()) bytes.resize(Below(static_cast<int>(bytes.size())));
}

void Mangler::Flip(std::string& bytes) {
  if (bytes.empty()) return;
  const int flips = 1 + Below(8);
  for (int count = 0; count < flips; ++count) {
    // The mask is never zero, so each flip changes its byte, though a later flip may undo it.
    bytes[Below(static_cast<int>(bytes.size()))] ^= static_cast<char>(1 + Below(255));
  }
}

// A run of digits, perhaps signed, gives way to a wild number.
void Mangler::ReplaceNumber(std::string& bytes) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t at = 0; at < bytes.size();) {
    if (!std::isdigit(static_cast<unsigned char>(bytes[at]))) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < bytes.size() &&
           (std::isdigit(static_cast<unsigned char>(bytes[end])) || bytes[end] == '.')) {
      ++end;
    }
    // A minus just before the digits belongs to the run: "X-1.5Y20" gives the runs (1, 4) and (6,
    // 2).
    const std::size_t start = at > 0 && bytes[at - 1] == '-' ? at - 1 : at;
    runs.emplace_back(start, end - start);
    at = end;
  }
  if (runs.empty()) return OverwriteWord(bytes);
  const auto [start, length] = runs[Below(static_cast<int>(runs.size()))];
  bytes.replace(start, length, kWildNumbers[Below(kWildNumbers.size())]);
}

// For binary files: a word, low byte first, at any place.
void Mangler::OverwriteWord(std::string& bytes) {
  if (bytes.size() < 2) return;
  const std::uint16_t word = kWildWords[Below(kWildWords.size())];
  // The last byte is no starting place, as the word needs two.
  const int at = Below(static_cast<int>(bytes.size()) - 1);
  bytes[at] = static_cast<char>(word & 0xFF);
  bytes[at + 1] = static_cast<char>(word >> 8);
}

void Mangler::InsertLongLine(std::string& bytes) {
  static constexpr std::string_view kFillers = "A9,\" -";
  const char filler = kFillers[Below(kFillers.size())];
  const int length = Below(2) == 0 ? 300 + Below(300) : 70000 + Below(1000);
  // Below needs a bound of at least 1, so an empty string is handled apart.
  const int at = bytes.empty() ? 0 : Below(static_cast<int>(bytes.size()));
  bytes.insert(at, std::string(length, filler));
}

void Mangler::RepeatPiece(std::string& bytes) {
  if (bytes.empty()) return;
  const int start = Below(static_cast<int>(bytes.size()));
  // The piece ends within the string: 10 bytes with start 7 allow lengths 1 to 3.
  const int length = 1 + Below(std::min<int>(200, static_cast<int>(bytes.size()) - start));
  const std::string piece = bytes.substr(start, length);
  const int times = 1 + Below(50);
  for (int count = 0; count < times; ++count) bytes.insert(start, piece);
}

// The thread starts at once and uses the other members, so thread_ must stay declared last.
Watchdog::Watchdog() : thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  // The lock is released by now; holding it here would keep Watch from waking to see closing_.
  thread_.join();
}

void Watchdog::Arm(std::string note, std::chrono::seconds limit) {
  {
    const std::lock_guard lock(mutex_);
    note_ = std::move(note);
    deadline_ = std::chrono::steady_clock::now() + limit;
    armed_ = true;
  }
  changed_.notify_all();
}

// No notification is needed, because Watch looks at armed_ afresh whenever it wakes.
void Watchdog::Disarm() {
  const std::lock_guard lock(mutex_);
  armed_ = false;
}

void Watchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!closing_) {
    if (armed_ && std::chrono::steady_clock::now() >= deadline_) {
      std::fprintf(stderr, "Hangs: %s\n", note_.c_str());
      std::fflush(stderr);
      std::abort();
    }
    // Waiting releases the mutex, which lets Arm and Disarm in. An early wake does no harm, as
    // both conditions are tested again.
    changed_.wait_for(lock, std::chrono::milliseconds(200));
  }
}

}  // namespace etchwork
