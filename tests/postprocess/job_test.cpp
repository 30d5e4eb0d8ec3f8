// BRELVAN's job, its parameter files, and its commands on the board.
#include "modules/component_reals.h"
#include "postprocess/film_journey.h"

namespace etchwork::postprocess {
namespace {

using testing::HasSubstr;

constexpr char kPostFile[] = "C:\\POSTP.PRM";
// An unusable file is replaced by exactly these bytes: three lines of ten, nine and five fields,
// each closed by CR LF.
constexpr char kDefaults[] = "0,0,0,0,0,0,0,0,0,0\r\n1,7,0,.3,0,2,1,0,0\r\n0,0,0,0,0\r\n";

// The 5.1 typed first is not taken and the prompt stays open, so 1.5 follows without a second
// pick.
TEST(Job, StartsFromThePostFileAndIsWrittenBackOnLeaving) {
  FilmJourney journey;
  journey.Write(kPostFile, "1,2,3,4,5,6,7,8,.25,.5\r\n2,3,1,.7,1,4,0,1,1\r\n1,2,1,22,17");
  ASSERT_TRUE(journey.Play(R"(
    pick 12 7
    type "5.1"
    type "1.5"
    expect "pw:1.50"
    pick 17 13
    pick 13 6
  )"));

  // The values in their stored order, which other programs and old boards rely on.
  Kernel& kernel = journey.kernel();
  // The search covers any page, so the page check further down can fail on its own account.
  const auto job = kernel.FindComponent("#PARAM", PageScope::kAnyPage).value();
  std::vector<float> values;
  for (int position = 1; position <= job.value_count; ++position) {
    values.push_back(ReadComponentReal(kernel, job.id, position).value());
  }
  // The stored order is not that of the file: 22 and 17, which end its third line, stand at
  // positions 9 and 10, .25 and .5 from the first line at 13 and 14, and the 1.5 that replaced .7
  // at 19.
  EXPECT_EQ(values, (std::vector<float>{1,  2, 3, 4, 5, 6,   7, 8, 22, 17, 4, 1, .25,
                                        .5, 2, 1, 1, 1, 1.5, 3, 1, 1,  0,  0, 1, 1}));
  EXPECT_EQ(job.page, kArtworkPage);

  ASSERT_TRUE(journey.Play("pick 12 17\n pick 10 2\n expect program LAYOUT"));
  EXPECT_EQ(journey.Read(kPostFile),
            "1,2,3,4,5,6,7,8,.25,.5\r\n1,3,1,1.5,1,4,0,1,1\r\n0,1,1,22,17\r\n");
}

TEST(Job, APostFileThatCannotBeUsedGivesTheDefaults) {
  const std::string line = "9,0,0,0,0,0,0,0,0,0\n";
  // Every text opens with the same usable line, yet its 9 must be gone afterwards: a file is taken
  // whole or not at all. The cases are missing lines, a third line starting with 2, a -1, a second
  // line starting with 0, and 1E30.
  for (const std::string& text :
       {line, line + "1,7,0,.3,0,2,1,0,0\n2,0,0,0,0", line + "1,7,0,.3,0,2,1,0,0\n0,-1,0,0,0",
        line + "0,7,0,.3,0,2,1,0,0\n1,0,0,0,0", line + "1,7,0,.3,0,2,1,0,0\n0,0,0,1E30,0"}) {
    FilmJourney journey;
    journey.Write(kPostFile, text);
    ASSERT_TRUE(journey.Play("pick 18 7\n expect \"Artworks undefined\""));
    EXPECT_EQ(journey.Read(kPostFile), kDefaults) << text;
    EXPECT_EQ(journey.Job().main_offset, Inches{});
  }
}

TEST(Job, ALayoutTooLargeForThisBoardIsDropped) {
  FilmJourney journey;
  journey.Write(kPostFile, "1,1,0,0,20,1,0,0,0,0\n1,7,0,.3,1,2,0,0,0\n0,0,0,11,8.5");
  ASSERT_TRUE(journey.Play("pick 23 12\n pick 0 16\n expect \"Define number of columns\""));
  EXPECT_EQ(journey.Job().steps, StepAndRepeat{});
}

TEST(Job, PaperFormatsComeFromTheirFileOnlyWhenItHasAllSix) {
  std::string five;
  for (int format = 0; format < 5; ++format) five += "\"Own\",\"Film\",250,10,500,20\r\n";
  // The first element spells out std::pair because the list's type is deduced from it; the bare
  // braces of the second cannot supply one. Five formats leave the width at 11, and a sixth, even
  // unquoted, brings in the file's 20.
  for (const auto& [text, width] : {std::pair{five, 11}, {five + "Last,Last,1,1,1,1", 20}}) {
    FilmJourney journey;
    journey.Write("C:\\FLMFRM.PRM", text);
    ASSERT_TRUE(journey.StartBatch());
    EXPECT_EQ(journey.Job().target.sheet.x, width);
  }
}

TEST(Hub, NamesTheNetAtTheCursorAndLeavesTheViewAsItFoundIt) {
  FilmJourney journey;
  journey.AddPad({1000, 1000}, kDrilledPad);
  journey.kernel().SetNetFlags(journey.ground, SetBits(kNetNamed));
  // Read before the first Play, as the script moves through other pages before it leaves.
  const int zoom = journey.kernel().GetParameter(kParamViewZoom);
  ASSERT_TRUE(journey.Play(R"(
    pick 15 13
    click 250 0
    expect "In - GND NAMED"
    click 1000 1000
    expect "Unconnected"
    pick 23 10
    pick 2 11
    pick 2 1
    pick 40 1
    pick 1 11
    click 0 0
    pick 1 1
    pick 10 2
  )"));
  EXPECT_EQ(journey.kernel().GetParameter(kParamViewZoom), zoom);
  EXPECT_EQ(journey.kernel().GetCurrentPage().id, kBoardPage);
}

TEST(Hub, HandsTheAirgapMaskToTheSymbolEditor) {
  bool started = false;
  Journey journey({.board = "NEWBOARD.ALA",
                   .program = "HOLBRIK",
                   .programs = {{"RAVOTS", [&](Machine& machine) {
                                   started = true;
                                   // Waiting for a key keeps the program running, so the checks
                                   // see the kernel as it was handed over.
                                   machine.keyboard.ReadKeyBlocking();
                                 }}}});
  ASSERT_TRUE(journey.Play("pick 10 8"));
  EXPECT_TRUE(started);
  EXPECT_EQ(journey.kernel().GetSymbol(kAirgapMaskSymbol).value().name, "@AG.MASK");
  EXPECT_EQ(journey.kernel().GetParameterWord(kParamSymbolEditId), kAirgapMaskSymbol.number());
}

TEST(Hub, WithoutABoardThereIsNothingToPlot) {
  Journey journey({.program = "HOLBRIK"});
  for (const char* command : {"pick 23 12", "pick 18 7"}) {
    ASSERT_TRUE(journey.Play(command));
    EXPECT_THAT(journey.MessageLine(), HasSubstr("Board undefined"));
  }
}

}  // namespace

}  // namespace etchwork::postprocess
