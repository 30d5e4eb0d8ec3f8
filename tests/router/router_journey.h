// A journey that starts in the router, on a board that the test builds first.
#pragma once

#include <string>
#include <vector>

#include "support/board_judge.h"
#include "support/board_maker.h"
#include "support/journey.h"

namespace etchwork::router {

inline constexpr Layer kTop = Layer::kComponent;
inline constexpr Layer kBottom = Layer::kSolder;
inline constexpr bool kVia = true;

inline constexpr std::string_view kRouteAll = "pick 0 15";
inline constexpr std::string_view kSmoothAll = "pick 0 6";
inline constexpr std::string_view kReduceAll = "pick 0 9";
inline constexpr std::string_view kDefaultStrategy = "pick 7 12\npick 7 16\npick 7 1\npick 1 1";
inline constexpr std::string_view kQuit = "pick 4 9\nexpect program LAYOUT";
inline constexpr std::string_view kStartAgain = "pick 29 12\nexpect program KESTRAVO";

// A strategy of one Route line, with the pre-routers, for net N1 alone.
inline constexpr std::string_view kPreRouteFirstNet = R"(
  pick 7 13
  field 100
  field 101
  field "N1"
  field "Return"
  field 102
  field "Return"
  pick 7 16
)";

class RouterJourney : public Journey {
 public:
  explicit RouterJourney(SuiteSetup setup = {});

  BoardMaker board{kernel()};

  // The traces of the net, each as "pin 0,0 top > via 500,0 bottom > 500,300".
  std::vector<std::string> Traces(NetId net);

  // A cell of the status menu, without its leading blanks.
  std::string Status(int item);
  int Unrouted();
  int ViaCount() { return kernel().CountVias(); }

  // Nothing touches that should not, and no more is open than the status menu says.
  testing::AssertionResult IsSound();
  testing::AssertionResult IsSoundAndComplete();

  // Replaces the shipped table sizes.
  void SetTableSize(std::string_view key, int size);

  // Fills the table of points, but for so many, with a trace at the top of the board.
  void LeaveRoomForPoints(int count);
};

}  // namespace etchwork::router
