/*
 * Turns numbers into fixed-point text and converts lengths between board units and inches or
 * millimetres. FormatNumber adds half of the last decimal, has DigitsOf split the sum into digits
 * and a point position, and then simply cuts the digits off. Units scales by the density and the
 * unit that UnitsSetup takes from the parameters.
 */
#include "modules/units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "kernel/parameters.h"
#include "platform/text.h"

namespace etchwork {
namespace {

// A magnitude as the seven digits that single precision is good for, and where its point goes.
struct Digits {
  std::string significant;
  int before_point = 0;

  // Place 0 is the first behind the point.
  char At(int place) const {
    // A place outside the digits reads as 0: for 0.0505 before_point is -1, so place 0 gives '0'
    // and place 1 gives '5'.
    const int index = before_point + place;
    return index >= 0 && index < std::ssize(significant) ? significant[index] : '0';
  }
};

Digits DigitsOf(float magnitude) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6e", magnitude);  // d.dddddde+dd
  const std::string written = text;
  const std::size_t exponent = written.find('e');
  return {written.front() + written.substr(2, exponent - 2),
          std::stoi(written.substr(exponent + 1)) + 1};
}

}  // namespace

std::string FormatNumber(double value, int decimals, int field) {
  constexpr double kLargest = 1e30;
  // The cap keeps the number finite as a float, and fmin also returns it for a value that is not a
  // number.
  const auto magnitude = static_cast<float>(std::fmin(std::abs(value), kLargest));
  const auto half = static_cast<float>(0.5 * std::pow(10.0, -decimals));
  const Digits digits = DigitsOf(magnitude + half);

  std::string whole = value < 0 ? "-" : "";
  for (int place = -digits.before_point; place < 0; ++place) whole += digits.At(place);
  std::string text = LastCharacters(whole, field) + '.';
  for (int place = 0; place < decimals; ++place) text += digits.At(place);
  return text;
}

double Units::Shown(double units) const {
  return (inches ? units : units * kMillimetresPerInch) / per_inch;
}

int Units::Typed(double length) const {
  return Round((inches ? length : length / kMillimetresPerInch) * per_inch);
}

bool IsSchematicSide(ParameterCalls& kernel) { return kernel.GetParameter(kParamSide) != 0; }

Units UnitsSetup(ParameterCalls& kernel) {
  return {.per_inch = IsSchematicSide(kernel) ? kSchematicUnitsPerInch : kMilsPerInch,
          .inches = kernel.GetParameter(kParamInchUnits) != 0};
}

}  // namespace etchwork
