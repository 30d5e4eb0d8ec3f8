// A small board in post-processing. Its outline runs from (-2000, -1500) to (2000, 1500), so its
// origin lies at (2000, 1500) on a film. There is a round 62-mil pad of the net GND, with a hole,
// and from it a 13-mil trace to (500, 0) on the component layer. The net VCC is still empty.
#pragma once

#include <string>
#include <string_view>

#include "postprocess/frame/job_parameters.h"
#include "support/gerber_reader.h"
#include "support/journey.h"

namespace etchwork::postprocess {

inline constexpr PadSizes kDrilledPad{62, 75, 62, 75, 62, 32};

class FilmJourney : public Journey {
 public:
  FilmJourney();

  // A component with one pad, at its origin.
  PinId AddPad(Point at, const PadSizes& sizes, NetId net = {});
  TraceId AddTrace(const Anchor& from, const Anchor& to, int width, NetId net);
  void AddElement(SymbolId symbol, const SymbolElement& element);

  // Gives every size a D-code in every column, so that a film lacks nothing.
  void FillApertureTable();

  // From BRELVAN's menu into LUMPRAS, with an artwork of the component layer, or into FENWODA.
  testing::AssertionResult StartBatch();
  testing::AssertionResult StartPanel();

  // From BRELVAN's menu to the notice at the end, and back to the menu.
  testing::AssertionResult Generate();

  // "C:\DATA\DEMO--02.GBR" for 2.
  static std::string FilmPath(int number, std::string_view extension = ".GBR");
  gerber::Film Film(int number);  // Fails the test when the file is not sound.

  JobParameters Job() { return ReadJobParameters(kernel()).value(); }

  NetId ground;
  NetId supply;
  PinId pin;
};

// What gerbv has to say about the file; nothing when it is content.
std::string GerbvComplaints(const std::filesystem::path& file);

}  // namespace etchwork::postprocess
