// The tour of the demo board that ./run plays where there is no display, played the same way.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "suite/shipped_files.h"
#include "support/gerber_reader.h"
#include "support/run_tool.h"
#include "support/tape_reader.h"
#include "support/temporary_directory.h"

namespace etchwork {
namespace {

using testing::Gt;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::SizeIs;
using testing::StartsWith;

constexpr std::size_t kCornerMarks = 8;

TEST(Tour, RoutesChecksAndLeavesFilmsTapeAndPicture) {
  const TemporaryDirectory disk;
  const std::filesystem::path shipped = ShippedDirectory();
  std::filesystem::create_directory(disk.path() / "tour");
  std::filesystem::copy_file(shipped / "DATA" / "DEMO.ALA", disk.path() / "tour" / "DEMO.ALA");

  const ToolRun run =
      RunTool({"env", "-i", "-C", disk.path() / "tour", ETCHWORK_PROGRAM, "--home",
               disk.path() / "home", "--script", shipped / "tour.script", "DEMO.ALA"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_THAT(disk.Read("tour/tour.png"), StartsWith("\x89PNG"));

  // A routed board has its tracks on both copper films, and every hole goes through a pad.
  std::vector<std::pair<int, int>> solder_pads;
  for (const std::string layer : {"00", "01", "02", "13", "14", "15"}) {
    SCOPED_TRACE(layer);
    const gerber::Film film = gerber::ReadFilm(disk.Read("tour/DEMO--" + layer + ".GBR"));
    EXPECT_THAT(film.complaints, IsEmpty());
    EXPECT_THAT(film.flashes.size() + film.draws.size(), Gt(kCornerMarks));
    if (layer == "02" || layer == "13") {
      EXPECT_THAT(film.draws, SizeIs(Gt(kCornerMarks + 50)));
    }
    if (layer == "13") {
      for (const gerber::Flash& flash : film.flashes) solder_pads.emplace_back(flash.x, flash.y);
    }
  }
  const std::multiset<std::pair<int, int>> holes = ReadTapeHoles(disk.Read("tour/DEMO.NCD"));
  EXPECT_THAT(holes, SizeIs(Gt(100)));
  EXPECT_THAT(holes, IsSubsetOf(solder_pads));
}

}  // namespace
}  // namespace etchwork
