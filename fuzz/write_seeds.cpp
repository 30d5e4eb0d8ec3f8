// write_seeds DIRECTORY: writes there, by the suite's own writers, the files that the targets read
// and that the tour does not leave behind: the demo board as a board file, an artwork taken in from
// one of the tour's films (DEMO--02.GBR in DIRECTORY), a strategy, the placer's set-up and
// hand-over, and a generic plot.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/board/database_file.h"
#include "host/services/kernel_state.h"
#include "placement/placer_files.h"
#include "plotting/generic_format/generic_plot_file.h"
#include "router/strategy/strategy.h"
#include "support/headless_suite.h"

namespace etchwork {
namespace {

void Write(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string Film(const std::filesystem::path& directory) {
  std::stringstream bytes;
  bytes << std::ifstream(directory / "DEMO--02.GBR", std::ios::binary).rdbuf();
  return bytes.str();
}

// DOSKARI takes the film in.
std::string Artwork(const std::string& film) {
  HeadlessSuite suite(
      {.board = "DEMO.ALA", .program = "DOSKARI", .files = {{"C:\\DATA\\FILM.GBR", film}}});
  const auto failure = suite.TryToPlay(
      "pick 2 17\nfield \"FILM\"\nfield \"YES\"\npick 0 11\nexpect \"Preprocessing Completed\"");
  if (failure) std::fprintf(stderr, "No artwork: %s\n", failure->c_str());
  return suite.Read("C:\\DATA\\FILM.ART");
}

std::string GenericPlot() {
  using namespace plotting;
  std::string text;
  for (const std::string& record :
       {HeaderRecord("DEMO", {2000, 1000}, "COMP.LAYER"), SectionStart(kOutlineSection),
        PointRecord({0, 0}), PointRecord({2000, 1000}), SectionEnd(kOutlineSection),
        SectionStart(kPadSection), ComponentRecord("R1"),
        PinRecord({.at = {500, 500}, .size = 62, .hole = 32, .first = true}),
        SectionEnd(kPadSection), ViaSectionStart(40, 20), ViaRecord({900, 500}, AirgapRole::kMask),
        SectionEnd(kViaSection), TrailerRecord("DEMO")}) {
    text += record + kRecordEnd;
  }
  return text;
}

}  // namespace
}  // namespace etchwork

int main(int count, char** arguments) {
  using namespace etchwork;
  if (count != 2) {
    std::fprintf(stderr, "usage: write_seeds DIRECTORY\n");
    return 2;
  }
  const std::filesystem::path directory = arguments[1];

  HeadlessSuite demo({.board = "DEMO.ALA"});
  const host::KernelState& state = demo.state();
  Write(directory / "DEMO.FLA", host::EncodeDatabase(state.database, state.slots).value_or(""));
  Write(directory / "FILM.ART", Artwork(Film(directory)));
  Write(directory / "DEFAULT.STR", router::PackStrategy(router::DefaultStrategyTable({})));
  Write(directory / "DEFAULT.PLC", placement::PackSetup(placement::DefaultSetup()));
  Write(directory / "PLACER.PLD", placement::PackHandOver({.setup = placement::DefaultSetup()}));
  Write(directory / "DEMO.PLT", GenericPlot());
  return 0;
}
