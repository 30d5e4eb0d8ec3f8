// Files and ports: names, continuation files, failures and F10.
#include <filesystem>

#include "postprocess/film_journey.h"
#include "support/disk_limit.h"

namespace etchwork::postprocess {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Ready to generate: artworks of the component and the solder layer.
class PlotOutput : public testing::Test {
 protected:
  // The solder colour is noted before any run, as the value that ExpectTheBoardBackOnView compares
  // with afterwards.
  void SetUp() override {
    ASSERT_TRUE(journey_.StartBatch());
    ASSERT_TRUE(journey_.Play("pick 40 16\n pick 102 4\n pick 102 1\n pick 40 1"));
    colour_ = journey_.kernel().GetLayerShown(Layer::kSolder).colour;
  }

  // However a run ends, whether completed, refused, failed or cancelled, it must hand back the
  // program, page, layers and colours as they were, with the board drawn again.
  void ExpectTheBoardBackOnView() {
    EXPECT_EQ(journey_.program(), "BRELVAN");
    EXPECT_EQ(journey_.kernel().GetCurrentPage().id, kBoardPage);
    EXPECT_EQ(journey_.kernel().GetLayerShown(Layer::kSolder).colour, colour_);
    for (const Layer layer : kAllLayers) EXPECT_TRUE(journey_.kernel().GetLayerShown(layer).shown);
    EXPECT_THAT(journey_.Shapes(), Not(IsEmpty()));
  }

  FilmJourney journey_;
  int colour_ = 0;
};

// Answering with pick 7 1 leaves the old file untouched. After pick 24 12 the run goes through and
// the file can be read as a film.
TEST_F(PlotOutput, AnExistingFileIsReplacedOnlyWithConsent) {
  journey_.Write(journey_.FilmPath(13), "old");
  ASSERT_TRUE(journey_.Play(R"(
    pick 18 7
    pick 7 2
    expect "Overwrite: DEMO--13.GBR?"
    pick 7 1
  )"));
  EXPECT_EQ(journey_.Read(journey_.FilmPath(13)), "old");
  ExpectTheBoardBackOnView();

  ASSERT_TRUE(journey_.Play("pick 24 12"));
  ASSERT_TRUE(journey_.Generate());
  EXPECT_THAT(journey_.Film(13).flashes, Not(IsEmpty()));
  ExpectTheBoardBackOnView();
}

TEST_F(PlotOutput, TheNameStaysInItsDirectory) {
  // The script needs a doubled backslash. An ordinary literal takes four characters to give it
  // two, while the raw string below holds the two as they are.
  for (const std::string prefix : {"..\\\\X", "A/B", "D:A", "A.B"}) {
    ASSERT_TRUE(journey_.Play("pick 13 13\n type \"" + prefix + "\"\n pick 18 7\n pick 7 2"));
    EXPECT_EQ(journey_.MessageLine(), "Disk error: 64") << prefix;
  }

  ASSERT_TRUE(journey_.Play(R"(
    pick 13 13
    type "SIXTEEN"
    pick 13 15
    type "C:\\LIB"
  )"));
  ASSERT_TRUE(journey_.Generate());
  // The name is cut to six characters to leave room for the two digits of the film number within
  // the eight of a DOS name. A shorter name is filled up with dashes, as in DEMO--13.
  EXPECT_TRUE(journey_.Exists("C:\\LIB\\SIXTEE13.GBR"));
}

TEST_F(PlotOutput, AFullDiskIsReportedInPlaceOfTheCompletion) {
  {
    // The limit lasts for this block, so the checks after it run with the disk back to normal.
    const DiskLimit limit(100);
    ASSERT_TRUE(journey_.Play("pick 18 7\n pick 7 2\n expect \" DISKETTE FULL !!!! \"\n pick 8 1"));
  }
  EXPECT_FALSE(journey_.Exists(journey_.FilmPath(13)));
  EXPECT_THAT(journey_.ScreenText(), Not(HasSubstr("Last created")));
  ExpectTheBoardBackOnView();
}

TEST_F(PlotOutput, F10CancelsALaterFileAndNothingAfterTheRun) {
  // The existing file makes the run stop and ask once film 2 is done. F10 can then be armed before
  // the answer, so that it strikes while film 13 is being written.
  journey_.Write(journey_.FilmPath(13), "old");
  ASSERT_TRUE(journey_.Play("pick 18 7\n pick 7 2\n interrupt F10 100\n pick 7 2"));
  EXPECT_THAT(journey_.Film(2).flashes, Not(IsEmpty()));
  // M02 ends a Gerber program, so its absence shows that the film was not completed.
  EXPECT_THAT(journey_.Read(journey_.FilmPath(13)), Not(HasSubstr("M02")));
  ExpectTheBoardBackOnView();

  // A restart would close the menu.
  ASSERT_TRUE(journey_.Play("pick 18 7\n pick 7 2\n pick 7 1\n pick 10 9\n key F10"));
  EXPECT_THAT(journey_.ScreenText(), HasSubstr("Job mode"));
}

TEST_F(PlotOutput, APortGetsOneFilmAfterTheOther) {
  ASSERT_TRUE(journey_.Play(R"(
    pick 13 6
    pick 25 10
    pick 22 12
    pick 18 7
    pick 7 2
    expect "Change film"
    expect "SOLD.LAYER Standard PLOT"
    pick 8 1
    expect "Photoplotting time:"
    pick 8 1
  )"));
  const std::string bytes = journey_.SerialBytes();
  // The second film's header follows the first one's end mark directly, with no line break,
  // although the run waits for a film change in between.
  EXPECT_THAT(bytes, HasSubstr("X2000Y1500D03*M02*%FSLA"));
  EXPECT_THAT(bytes, testing::EndsWith("M02*"));
  EXPECT_FALSE(journey_.Exists(journey_.FilmPath(2)));
}

TEST_F(PlotOutput, APenPlotterGetsTheSerialSetUpOfItsParameterFile) {
  // The lambda returns a value, so it has to use EXPECT_TRUE; ASSERT_TRUE would return without
  // one.
  const auto speed_after_plot = [&](const char* parameters) {
    journey_.Write("C:\\HPGL.PRM", parameters);
    EXPECT_TRUE(journey_.Play("pick 12 13\n pick 13 6\n pick 23 10\n pick 40 1"));
    EXPECT_TRUE(journey_.Generate());
    return journey_.kernel().GetParameter(kParamSerialSpeed);
  };
  journey_.kernel().SetParameter(kParamSerialSpeed, 7);
  // The speed is taken over when the first field is 3 and the second line is present. The two
  // files that fail this come first, while the 7 is still there to be kept.
  EXPECT_EQ(speed_after_plot("2,4,0,0,0\r\n0,0,0,0,0\r\n"), 7);
  EXPECT_EQ(speed_after_plot("3,4,0,0,0\r\n"), 7);
  EXPECT_EQ(speed_after_plot("3,4,0,0,0\r\n0,0,0,0,0\r\n"), 4);

  journey_.kernel().SetSystemString(SystemString::kPlotDriver, "NOSUCH");
  ASSERT_TRUE(journey_.Play("pick 23 10\n pick 40 1\n pick 18 7"));
  EXPECT_EQ(journey_.MessageLine(), "Driver: NOSUCH.BIN not found or invalid");
}

TEST_F(PlotOutput, APortThatCannotBeOpenedIsWaitedForUntilF10) {
  // A directory under the port's name cannot be opened for writing, so Space tries in vain and the
  // wait goes on.
  std::filesystem::create_directory(journey_.LinuxPath("C:\\A_PER.PRM").parent_path() /
                                    "../serial");
  ASSERT_TRUE(journey_.Play("pick 13 6\n pick 18 7\n pick 7 2\n key Space"));
  EXPECT_THAT(journey_.MessageLine(), HasSubstr("Set Plotter READY"));
  ASSERT_TRUE(journey_.Play("key F10"));
  ExpectTheBoardBackOnView();
}

TEST_F(PlotOutput, APortThatFailsIsReported) {
  // /dev/full can be opened but fails each write for lack of space, so the error arises in sending
  // and not in opening.
  std::filesystem::create_symlink("/dev/full",
                                  journey_.LinuxPath("C:\\A_PER.PRM").parent_path() / "../printer");
  ASSERT_TRUE(journey_.Play("pick 13 5\n pick 18 7\n pick 7 2\n expect \"ERROR: 57\"\n pick 8 1"));
  ExpectTheBoardBackOnView();
}

TEST_F(PlotOutput, ContinuationFilesJoinedAreTheWholeFilm) {
  // These 39 extra pads make the film long enough for three files at a limit of 1 kb.
  for (int x = -1900; x < 2000; x += 100) journey_.AddPad({x, 1000}, kDrilledPad);
  ASSERT_TRUE(journey_.Play(R"(
    pick 13 11
    expect "No continuation files for BATCH"
    pick 23 12
    pick 0 16
    pick 0 1
    pick 24 12
  )"));
  ASSERT_TRUE(journey_.Generate());
  // Read now, because the split run below writes its first part under the same name.
  const std::string whole = journey_.Read(journey_.FilmPath(1));

  ASSERT_TRUE(journey_.Play(R"(
    pick 13 11
    type "1"
    pick 18 7
    pick 7 2
    expect "Limit 1kb reached"
    pick 8 1
    expect "Continuation file will be created"
    pick 8 1
    expect "Last created file NO.: 3"
    pick 8 1
  )"));
  const std::string first = journey_.Read(journey_.FilmPath(1));
  // A file is closed after the command that reaches 1024 bytes, not in the middle of it, hence the
  // small excess and the complete last line.
  EXPECT_THAT(first.size(), testing::AllOf(testing::Ge(1024), testing::Lt(1050)));
  EXPECT_THAT(first, testing::EndsWith("*\r\n"));
  EXPECT_EQ(first + journey_.Read(journey_.FilmPath(2)) + journey_.Read(journey_.FilmPath(3)),
            whole);
}

}  // namespace

}  // namespace etchwork::postprocess
