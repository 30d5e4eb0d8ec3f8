/*
 * Measures directions and folds them into a single turn.
 */
#include "modules/angles.h"

#include <cmath>

#include "platform/numbers.h"

namespace etchwork {

double AngleOfVector(double dx, double dy) {
  if (dx == 0) return dy < 0 ? 270 : 90;
  // For (1, -1) atan2 gives -45, which becomes 315; fmod turns 360 into 0.
  return std::fmod(Degrees(std::atan2(dy, dx)) + 360, 360);
}

double WithinTurn(double degrees) {
  const double rest = std::fmod(degrees, 360);
  return rest < 0 ? rest + 360 : rest;
}

int QuarterDegrees(double degrees) { return Round(4 * degrees); }

}  // namespace etchwork
