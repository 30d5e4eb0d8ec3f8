// The real program, as a shell sees it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/run_tool.h"
#include "support/temporary_directory.h"

namespace etchwork {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// Each test gets a directory of its own, which holds both the home of the program and the files it
// is given.
class CommandLine : public testing::Test {
 protected:
  std::string At(const std::string& file) const { return disk_.path() / file; }

  // Without a display, and with the home at its default place.
  ToolRun Run(std::vector<std::string> arguments, const std::string& input = {}) const {
    // env -i clears the environment, so neither a display nor a data directory set for the person
    // running the tests gets through. The program and its arguments must come after the
    // assignments.
    arguments.insert(arguments.begin(), {"env", "-i", "HOME=" + At("user"), ETCHWORK_PROGRAM});
    return RunTool(arguments, input);
  }

  TemporaryDirectory disk_;
};

TEST_F(CommandLine, AScriptRunsOnAFreshHomeAndLeavesItsScreenshot) {
  const ToolRun run = Run({"--script", "-"}, "expect program JOVANTIK\nscreenshot " + At("a.png"));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_THAT(disk_.Read("a.png"), StartsWith("\x89PNG"));
  EXPECT_NE(disk_.Read("user/.local/share/etchwork/LAYOUT.MEN"), "");
}

TEST_F(CommandLine, ADamagedApertureTableIsToldAtTheStart) {
  // Written before the first start, so furnishing the home must leave a file alone that is already
  // there. The damage costs only the table: the status stays 0.
  disk_.Write("user/.local/share/etchwork/STANDARD.APT", "10,10,0,0\r\n");
  const ToolRun run = Run({"--script", "-"}, "expect program JOVANTIK");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors,
            "aperture table STANDARD.APT cannot be read, error 62; the suite starts without one\n");
}

TEST_F(CommandLine, AFailedScriptTellsWhereAndWhatWasOnTheScreen) {
  disk_.Write("bad.script", "# A comment\nexpect \"nonsense\"\n");
  const ToolRun run = Run({"--script", At("bad.script")});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.errors, AllOf(StartsWith(At("bad.script") + ":2: "), HasSubstr("nonsense"),
                                HasSubstr("JOVANTIK"), HasSubstr("Open board")));
}

TEST_F(CommandLine, OutputsLandBesideTheBoard) {
  // The space in the directory name checks that the path stays whole. The name typed below has no
  // directory, so COPY.FLA must land where the board is.
  disk_.Write("my boards/small.ala",
              "000,L3,SMALL,I,I,B,-1,-1,1,1\n400,1,MAINPAGE,0,0,0,0,-1,-1,1,1\n"
              "401,-1,-1\n401,-1,1\n401,1,1\n401,-1,-1\n999\n");
  const ToolRun run = Run({"--script", "-", At("my boards/small.ala")}, R"(
    expect program LAYOUT
    pick 0 1
    field 2
    type "COPY"
  )");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(disk_.Read("my boards/COPY.FLA"), "");
}

TEST_F(CommandLine, AnInstalledSuiteTakesItsFilesFromBesideItself) {
  const ToolRun install =
      RunTool({"cmake", "--install", ETCHWORK_BUILD_DIRECTORY, "--prefix", At("usr")});
  ASSERT_EQ(install.status, 0) << install.errors;
  EXPECT_TRUE(std::filesystem::exists(At("usr/bin/bofriman")));
  // A recognisable text: finding it in the home shows that the files came from beside the
  // installed program. Run is not used below, because it would start ETCHWORK_PROGRAM and not the
  // installed copy.
  disk_.Write("usr/share/etchwork/SETUP.PRM", "as installed");

  const ToolRun run =
      RunTool({"env", "-i", "HOME=" + At("user"), At("usr/bin/etchwork"), "--script", "-"},
              "expect program JOVANTIK");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(disk_.Read("user/.local/share/etchwork/SETUP.PRM"), "as installed");
}

TEST_F(CommandLine, WhatCannotStartIsRefusedInOneLine) {
  // These files exist, so they are refused for their name or content and not because they are
  // missing.
  for (const char* file :
       {"NOTES.TXT", "much too long.ALA", "JUNK.FLA", "A*B.ALA", "\u00fc.ALA", "A.B.ALA"}) {
    disk_.Write(file, "junk");
  }
  disk_.Write("BAD.ALA", "000,L3,BAD,I,I,B,0,0,1,1\n\n401,99,0\n999\n");
  // The home below NOTES.TXT cannot be made, since that is a plain file. A drive letter in lower
  // case is reported in upper case. The last case has nothing wrong in its arguments; it fails for
  // want of a display.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--colour"}, "--colour"},
      {{"--home", At("NOTES.TXT/home")}, "NOTES.TXT/home: "},
      {{"--drive", "A"}, "LETTER=DIR"},
      {{"--drive", "A=" + At("none")}, "no such directory"},
      {{"--drive", "d=" + At(""), At("JUNK.FLA")}, "drive D:"},
      {{"--script", At("none")}, "none: cannot be read"},
      {{At("NONE.ALA")}, "NONE.ALA: No such file"},
      {{At("NOTES.TXT")}, "NOTES.TXT: not a .FLA or .ALA"},
      {{At("much too long.ALA")}, "8 characters"},
      {{At("A.B.ALA")}, "A.B.ALA: the name must have at most 8 characters before its only point"},
      {{At("A*B.ALA")}, "A*B.ALA: the name may hold only letters A to Z, digits and !#$"},
      {{At("\u00fc.ALA")}, ".ALA: the name may hold only letters"},
      {{At("JUNK.FLA")}, "JUNK.FLA: "},
      {{At("BAD.ALA")}, "BAD.ALA: line 3: Board:Coordinates out of range"},
      {{}, "display"},
  };
  for (const auto& [arguments, complaint] : cases) {
    const ToolRun run = Run(arguments);
    EXPECT_EQ(run.status, 2) << complaint;
    EXPECT_THAT(run.errors, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
  }
}

}  // namespace
}  // namespace etchwork
