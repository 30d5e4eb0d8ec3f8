#include "platform/packing.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/numbers.h"

namespace etchwork {
namespace {

// A real is (1 + mantissa / 2^23) x 2^(exponent - 129), or 0 when the exponent is 0.
constexpr int kMantissaBits = 23;
constexpr std::uint32_t kSignBit = 1u << kMantissaBits;
constexpr std::uint32_t kMantissaMask = kSignBit - 1;
constexpr int kExponentShift = 24;
constexpr int kExponentBias = 129;
constexpr int kGreatestExponent = 255;

constexpr int kWordBytes = 2;
constexpr int kRealBytes = 4;

std::string PackBytes(std::uint32_t bits, int count) {
  std::string bytes;
  for (int index = 0; index < count; ++index) bytes += static_cast<char>(bits >> (8 * index));
  return bytes;
}

std::uint32_t UnpackBytes(std::string_view bytes, std::size_t offset, int count) {
  if (offset >= bytes.size()) return 0;

  std::uint32_t bits = 0;
  int shift = 0;
  for (const unsigned char byte : bytes.substr(offset, count)) {
    bits |= std::uint32_t{byte} << shift;
    shift += 8;
  }
  return bits;
}

}  // namespace

std::string PackWord(int value) { return PackBytes(value, kWordBytes); }

int UnpackWord(std::string_view bytes, std::size_t offset) {
  return LowWord(UnpackBytes(bytes, offset, kWordBytes));
}

Result<std::string> PackReal(double value) {
  if (!(std::abs(value) <= std::numeric_limits<float>::max())) return Error::kOverflow;
  const float magnitude = std::abs(static_cast<float>(value));
  if (magnitude == 0) return PackBytes(0, kRealBytes);

  const int power = std::ilogb(magnitude);
  const int exponent = power + kExponentBias;
  if (exponent > kGreatestExponent) return Error::kOverflow;
  if (exponent < 1) return PackBytes(0, kRealBytes);

  const auto mantissa = static_cast<std::uint32_t>(std::ldexp(magnitude, kMantissaBits - power));
  const std::uint32_t sign = value < 0 ? kSignBit : 0;
  return PackBytes(
      static_cast<std::uint32_t>(exponent) << kExponentShift | sign | (mantissa & kMantissaMask),
      kRealBytes);
}

float UnpackReal(std::string_view bytes, std::size_t offset) {
  const std::uint32_t bits = UnpackBytes(bytes, offset, kRealBytes);
  const int exponent = static_cast<int>(bits >> kExponentShift);
  if (exponent == 0) return 0;

  const auto mantissa = static_cast<float>((1u << kMantissaBits) | (bits & kMantissaMask));
  const float magnitude = std::ldexp(mantissa, exponent - kExponentBias - kMantissaBits);
  return (bits & kSignBit) != 0 ? -magnitude : magnitude;
}

}  // namespace etchwork
