#include "modules/angles.h"

#include <cmath>

namespace etchwork {

double AngleOfVector(double dx, double dy) {
  if (dx == 0) return dy < 0 ? 270 : 90;
  return std::fmod(Degrees(std::atan2(dy, dx)) + 360, 360);
}

}  // namespace etchwork
