/*
 * Turns the moment of each call into local date or time text through one shared formatter, and
 * gives a steady count of seconds whose differences measure elapsed time.
 */
#include "platform/system_clock.h"

#include <array>
#include <chrono>
#include <ctime>

namespace etchwork {
namespace {

std::string FormatNow(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text;
  // strftime returns the length without its closing null, which sizes the string.
  return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

}  // namespace

std::string SystemClock::DateText() { return FormatNow("%m-%d-%Y"); }

std::string SystemClock::TimeText() { return FormatNow("%H:%M:%S"); }

double SystemClock::Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace etchwork
