// Lengths as the user sees and types them.
#pragma once

#include <string>
#include <string_view>

#include "kernel/geometry.h"

namespace etchwork {

class ParameterCalls;

inline constexpr char kInchMark[] = "\"";

// Rounded to so many decimals, always with the point and without a zero before it: ".500", "12.",
// "-3.142". Of a longer whole part only the last `field` characters are kept.
std::string FormatNumber(double value, int decimals, int field = 4);

struct Units {
  int per_inch = kMilsPerInch;
  bool inches = true;

  // From board units to inches or millimetres, and back.
  double Shown(double units) const;
  int Typed(double length) const;

  std::string_view Name() const { return inches ? "inch" : "mm"; }
  std::string_view Sign() const { return inches ? kInchMark : "mm"; }
};

bool IsSchematicSide(ParameterCalls& kernel);

// Those of the side and of ParamInchUnits.
Units UnitsSetup(ParameterCalls& kernel);

}  // namespace etchwork
