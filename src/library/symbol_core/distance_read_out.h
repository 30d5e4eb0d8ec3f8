// The cursor's distance from a reference point, shown on the message line while it is switched on.
#pragma once

#include <optional>
#include <string>

#include "modules/frame.h"
#include "modules/units.h"

namespace etchwork::library {

// The unit in which lengths are typed and shown.
struct TypedUnit : Units {
  int inch_decimals = 3;
  int whole_digits = 4;

  std::string Suffix() const { return "<" + std::string(Name()) + ">"; }
  std::string Format(double units) const;
};

class DistanceReadOut {
 public:
  explicit DistanceReadOut(Frame& frame) : frame_(frame) {}

  // After every poll. Uses up F1, which switches it on and off.
  void ShowDistance(const Event& event, const TypedUnit& unit);
  void Switch(bool on);

  Point reference;
  bool shows_angle = false;

 private:
  std::string TextOf(Point offset, const TypedUnit& unit) const;

  Frame& frame_;
  bool on_ = false;
  std::optional<Point> shown_;
};

}  // namespace etchwork::library
