// The small board on which the trace editor is tested, and its contents as texts to compare.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "support/journey.h"

namespace etchwork {

// U1 has pins 1 to 8 at (0, 1000 * number), all drilled but 8, which lies on the component layer.
// GND has pins 1 to 3 and VCC pins 4 and 8; the rest are free. Picks reach 20 mils.
class TraceBoard : public testing::Test {
 protected:
  static constexpr NetId kGround{5};
  static constexpr NetId kSupply{6};

  TraceBoard();
  void TearDown() override;  // What must hold after any command.

  static Anchor Pin(int number) { return Anchor::On(PinId{ComponentId(1), number}); }
  static Anchor Bend(int x, int y) { return Anchor::At({x, y}); }

  NetId AddNet(std::string_view name, int flags, std::initializer_list<int> pins, NetId id = {});
  TraceId AddTrace(NetId net, std::initializer_list<Anchor> points,
                   Layer layer = Layer::kComponent);

  [[nodiscard]] testing::AssertionResult Play(std::string_view script) {
    return journey.Play(script);
  }

  // Such as "GND: P1 500,1000 V900,1000 [13] P2": pins, bends, vias, and each change of layer.
  std::vector<std::string> Traces();

  // Such as "GND: 1* 2* 3", where a star is a connected pin.
  std::vector<std::string> Nets();

  Journey journey;
  Kernel& kernel = journey.kernel();
};

}  // namespace etchwork
