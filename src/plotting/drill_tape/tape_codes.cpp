/*
 * Converts distances and text into what a drill tape carries. TapeUnits makes whole units from
 * mils, and CoordinateText turns those into digits without a decimal point. EncodeBlock puts
 * finished blocks into the chosen code, while InTapeFont draws text as columns of dots,
 * independent of that code. The functions keep no state, and those that can fail return nothing
 * instead of a partial result.
 */
#include "plotting/drill_tape/tape_codes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace etchwork::plotting {
namespace {

// One mil is 0.0254 mm, which is 254 ten-thousandths.
constexpr int kMetricUnitsPerMil = 254;
constexpr int kLongestNumber = 7;  // Digits.

struct Code {
  char character;
  std::uint8_t eia;  // RS-244, odd parity.
  std::uint8_t iso;  // ISO 840, even parity; but for the carriage return and the blank.
};

constexpr Code kCodes[] = {
    {'0', 32, 48},      {'1', 1, 177},  {'2', 2, 178},  {'3', 19, 51},  {'4', 4, 180},
    {'5', 21, 53},      {'6', 22, 54},  {'7', 7, 183},  {'8', 8, 184},  {'9', 25, 57},
    {'D', 100, 68},     {'M', 84, 77},  {'T', 35, 212}, {'X', 55, 216}, {'Y', 56, 89},
    {'-', 64, 45},      {'+', 112, 43}, {'%', 11, 165}, {'\t', 62, 9},  {'\r', 128, 10},
    {'\x7F', 127, 255}, {' ', 16, 144},
};

// Five columns from the left. Bit 7 is the top dot.
struct Glyph {
  char character;
  std::array<std::uint8_t, 5> columns;
};

constexpr Glyph kFont[] = {
    {'0', {124, 138, 146, 162, 124}}, {'1', {0, 66, 254, 2, 0}},
    {'2', {78, 146, 146, 146, 98}},   {'3', {68, 130, 146, 146, 108}},
    {'4', {24, 40, 72, 254, 8}},      {'5', {228, 162, 162, 162, 156}},
    {'6', {60, 82, 146, 146, 12}},    {'7', {134, 136, 144, 160, 192}},
    {'8', {108, 146, 146, 146, 108}}, {'9', {96, 146, 146, 148, 120}},
    {':', {0, 36, 36, 0, 0}},         {'A', {62, 72, 136, 72, 62}},
    {'B', {130, 254, 146, 146, 108}}, {'C', {124, 130, 130, 130, 68}},
    {'D', {130, 254, 130, 130, 124}}, {'E', {254, 146, 146, 130, 130}},
    {'F', {254, 144, 144, 128, 128}}, {'G', {124, 130, 130, 146, 158}},
    {'H', {254, 16, 16, 16, 254}},    {'I', {0, 130, 254, 130, 0}},
    {'J', {4, 2, 2, 2, 252}},         {'K', {254, 16, 40, 68, 130}},
    {'L', {254, 2, 2, 2, 2}},         {'M', {254, 64, 48, 64, 254}},
    {'N', {254, 64, 32, 16, 254}},    {'O', {124, 130, 130, 130, 124}},
    {'P', {254, 144, 144, 144, 96}},  {'Q', {124, 130, 138, 132, 122}},
    {'R', {254, 144, 152, 148, 98}},  {'S', {100, 146, 146, 146, 76}},
    {'T', {128, 128, 254, 128, 128}}, {'U', {252, 2, 2, 2, 252}},
    {'V', {240, 8, 6, 8, 240}},       {'W', {254, 4, 8, 4, 254}},
    {'X', {198, 40, 16, 40, 198}},    {'Y', {192, 32, 30, 32, 192}},
    {'Z', {134, 138, 146, 162, 194}}, {'m', {62, 32, 30, 32, 30}},
    {'-', {8, 8, 8, 8, 0}},           {'[', {158, 168, 72, 168, 158}},
    {']', {30, 168, 200, 168, 30}},   {'\\', {156, 162, 34, 162, 156}},
    {'@', {126, 74, 106, 66, 128}},   {'^', {188, 130, 2, 130, 188}},
    {'(', {0, 254, 130, 130, 0}},     {')', {0, 130, 130, 254, 0}},
};

// The length is given because the last byte is zero, at which a plain string would end. A full
// stop takes three bytes, where other characters take seven.
constexpr std::string_view kFullStop{"\6\6\0", 3};

std::optional<char> Encode(char character, CodeSet code_set) {
  if (code_set == CodeSet::kAscii) return character;

  const Code* code = std::ranges::find(kCodes, character, &Code::character);
  // Letters such as 'G' have no entry, so a block that holds one cannot be written in EIA or ISO.
  // ASCII does not use the table and accepts everything.
  if (code == std::end(kCodes)) return std::nullopt;
  return static_cast<char>(code_set == CodeSet::kEia ? code->eia : code->iso);
}

std::string Punched(char character) {
  if (character == '.') return std::string(kFullStop);

  const Glyph* found = std::ranges::find(kFont, character, &Glyph::character);
  // A character without a glyph, the space among them, becomes a blank of the usual width.
  const Glyph glyph = found == std::end(kFont) ? Glyph{} : *found;
  return '\0' + std::string(glyph.columns.begin(), glyph.columns.end()) + '\0';
}

}  // namespace

int TapeUnits(double mils, const NumberFormat& format) {
  // A job keeps its distances with seven digits, so .7 inch comes back a trifle short of 700 mils.
  constexpr double kStorageError = 0.002;

  // In metric, 699.999 mils becomes 700.001 * 254 = 177800.254 and so 177800; without the
  // allowance it would be 177799. The floor comes before the truncation so that negative values
  // also go down: -1.5 mils in inch units gives -2, not -1.
  return Truncate(std::floor((mils + kStorageError) * (format.metric ? kMetricUnitsPerMil : 1)));
}

// Takes 177800 metric units with three digits on each side of the point: padded to "0177800", it
// splits into "017" and "7800", and the decimals are cut to "780". Without leading zeros the
// result is "17780", without trailing zeros "01778".
std::optional<std::string> CoordinateText(int tape_units, const NumberFormat& format) {
  const int implied_decimals = format.metric ? 4 : 3;
  const std::string digits = std::to_string(std::abs(tape_units));
  const int room = format.integer_digits + implied_decimals;
  if (std::ssize(digits) > std::min(room, kLongestNumber)) return std::nullopt;

  const std::string padded = LastCharacters(Repeated('0', room) + digits, room);
  std::string whole = FirstCharacters(padded, format.integer_digits);
  std::string decimals = LastCharacters(padded, implied_decimals);
  // Surplus decimals are cut off, not rounded; missing ones are filled with zeros.
  decimals.resize(format.decimal_digits, '0');

  if (format.omits_leading_zeros) {
    whole.erase(0, whole.find_first_not_of('0'));
  } else {
    // When all decimals are zero the search gives npos, and npos + 1 wraps to 0, so the whole part
    // stands alone.
    decimals.erase(decimals.find_last_not_of('0') + 1);
  }
  return (tape_units < 0 ? "-" : "") + whole + decimals;
}

std::string FormatText(const NumberFormat& format) {
  return NumberText(format.integer_digits) + "." + NumberText(format.decimal_digits);
}

std::string CodeSetName(CodeSet code_set) {
  // Indexed by the value of the enum, so the names must stay in the order of CodeSet.
  constexpr const char* kNames[] = {"ASCII ABSOLUTE", "EIA ABSOLUTE", "ISO ABSOLUTE"};
  return kNames[static_cast<int>(code_set)];
}

std::optional<std::string> EncodeBlock(std::string_view block, CodeSet code_set) {
  std::string bytes;
  for (const char character : block) {
    const auto code = Encode(character, code_set);
    if (!code) return std::nullopt;
    bytes += *code;
  }
  // Only ASCII gets a line feed after the block; kCodes has no entry for one.
  if (code_set == CodeSet::kAscii) bytes += '\n';
  return bytes;
}

std::string BlankTape(int length, CodeSet code_set) {
  // The blank is in kCodes and ASCII accepts everything, so there is always a value here.
  return Repeated(*Encode(' ', code_set), length);
}

std::string InTapeFont(std::string_view text) {
  std::string bytes;
  for (const char character : text) bytes += Punched(character);
  return bytes;
}

}  // namespace etchwork::plotting
