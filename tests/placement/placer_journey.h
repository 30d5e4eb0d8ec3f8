// A journey that starts in the interactive placer, on a board that the test builds first.
#pragma once

#include <string>
#include <vector>

#include "placement/setup.h"
#include "support/board_maker.h"
#include "support/journey.h"

namespace etchwork::placement {

inline constexpr std::string_view kSetupFile = "C:\\DATA\\PLACE.PLC";
inline constexpr std::string_view kExit = "pick 0 1\nexpect program LAYOUT";
inline constexpr std::string_view kStartAgain = "pick 29 15\nexpect program MURDANE1";

// The board is named "PLACE", is empty, and reaches 5 inches each way in x and 4 in y.
class PlacerJourney : public Journey {
 public:
  explicit PlacerJourney(SuiteSetup setup = {});

  BoardMaker board{kernel()};

  // Its body reaches from 50 below and left of pin 1, which is at `origin`. The other pins follow
  // to the right, 100 apart.
  ComponentId AddPart(std::string_view name, Point size, Point origin = {}, int pin_count = 2);
  NetId Join(std::string_view name, const std::vector<PinId>& pins, NetId id = {});

  void WriteSetup(const PlacerSetup& setup);
  PlacerSetup SavedSetup();

  Placement PlacementOf(ComponentId component);
  Box BoxOf(ComponentId component);
};

}  // namespace etchwork::placement
