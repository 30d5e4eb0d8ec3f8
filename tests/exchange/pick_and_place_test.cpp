// EFRONDAL, from its menus.

#include <regex>
#include <string>

#include "support/journey.h"

namespace etchwork {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// R10 and R2 of one device on top, the second with a comma in its value; a nameless part without a
// device; R3 on the bottom; and one with neither device nor symbol.
constexpr char kBoard[] = R"(000,L3,PICK,I,I,B,-2,-1.5,2,1.5
100, 1,AXIAL,0,0,0,0, 2,0,0,0,0,0,0,0,0
101,.000,.000,.075,.062,.062,.062,.075,.032, 0, 0
101,.400,.000,.075,.062,.062,.062,.075,.032, 0, 0
103,.100,-.040,.200,.100, 0, 0, 1, 0
106,.200,.020, 0, 1, 0, 8, 3,REF
100, 2,LOGO,0,0,0,0, 0,0,0,0,0,0,0,0,0
200, 1,RES,R,AXIAL, 0, 0,none
400, 1,MAINPAGE, 0,0,0, 0,-2,-1.5,2,1.5
401,-2,-1.5
401,2,-1.5
401,2,1.5
600, 1,R10, 1, 5, 1, 1,1.000,.500, 4, 0, 0, 7,0,0, 0, 1, 0,0,0
600, 2,R2, 1, 5, 1, 1,.000,.000, 4, 1, 0, 7,0,0, 0, 1, 0,0,0
610, 2,4,7K
600, 3,R3, 1, 5, 1, 1,1.000,.500, 4, 0, 1, 7,0,0, 0, 1, 0,0,0
600, 4,, 1, 5, 2, 0,-1.000,.000, 4, 2, 0, 7,0,0, 0, 1, 0,0,0
600, 5,GHOST, 1, 5, 0, 0,.000,.000, 4, 0, 0, 7,0,0, 0, 1, 0,0,0
999
)";

// Plays the export from the options screen and gives back what it wrote. The script is checked
// with EXPECT_TRUE because the ASSERT macros need a function that returns void.
std::string Written(Journey& journey) {
  EXPECT_TRUE(journey.Play(R"(
    pick 50 15
    type "LIST"
    pick "Write file"
    expect "Generic P&P Output Terminated O.K."
  )"));
  return std::regex_replace(journey.Read("C:\\DATA\\LIST.P&P"), std::regex("\r\n"), "\n");
}

// Positions count from the lower left corner of the outline, here -2,-1.5, so R10 at 1.000,.500 is
// listed at 3.000,2.000. The bottom is seen mirrored: R3 has the same place but gets x = 2 - 1 =
// 1.000. R2 comes before R10 although its record is the later one, the comma in its value becomes
// a semicolon, and GHOST is left out.
TEST(PickAndPlace, ListsBothSidesByDevice) {
  Journey journey({.board_text = kBoard, .program = "HOLBRIK"});
  ASSERT_TRUE(journey.Play("pick \"Pick&place\""));
  EXPECT_EQ(Written(journey), R"(@BOARD,PICK
@UNIT,I
@REF,R
@BSIZE,4.000,3.000
@COMPINFO
Seq_no,Comp_name,Dev_name,Comp_value,Comp_rot,)"
                              R"(Entry_1_XY_pos,User_ref_XY_pos,Global_XY_size,Global_cent_XY_pos
@BOARDOUTLINE
@TOP
 1,.000,.000
 2,4.000,.000
 3,4.000,3.000
@ENDTOP
@BOTTOM
 1,4.000,.000
 2,.000,.000
 3,.000,3.000
@ENDBOTTOM
@COMPONENTS
@TOP
 1,,*LOGO,none, 180,1.000,1.500,1.000,1.500,.000,.000,1.000,1.500
 2,R2,RES,4;7K, 90,2.000,1.500,1.980,1.700,.100,.400,1.990,1.700
 3,R10,RES,none, 0,3.000,2.000,3.200,2.020,.400,.100,3.200,2.010
@ENDTOP
@BOTTOM
 1,R3,RES,none, 0,1.000,2.000,1.200,2.020,.400,.100,1.200,2.010
@ENBOTTOM
@ENDFILE
)");
}

TEST(PickAndPlace, OptionsReplaceADamagedFileAndSurviveARestart) {
  Journey journey({.board_text = kBoard, .program = "HOLBRIK"});
  const std::string options =
      journey.kernel().GetSystemString(SystemString::kProgramDirectory) + "TOLVIK.PRM";
  journey.Write(options, "1,0,1");
  ASSERT_TRUE(journey.Play("pick \"Pick&place\""));
  // Three fields are too few, so the defaults are written back as soon as the program starts,
  // before any option is picked.
  EXPECT_EQ(journey.Read(options), "0,1,1,1,0,0,1,0,0,1\r\n");

  // Eight picks, at rows 18, 16 and so on up to 4, each of which changes one option.
  for (int item = 18; item >= 4; item -= 2) {
    ASSERT_TRUE(journey.Play("pick 51 " + std::to_string(item)));
  }
  ASSERT_TRUE(journey.Play(R"(
    pick 52 8
    pick 53 10
    pick "Return"
    expect program BRELVAN
    pick "Pick&place"
  )"));
  // The board of 4 by 3 inches now reads 101.600 by 76.200 mm. Centres count from the board's own
  // origin, mirrored for the bottom: R3's pads centre at -(1.000 - .200) = -.800 inches, which is
  // -20.320 mm.
  EXPECT_THAT(
      Written(journey),
      AllOf(HasSubstr("@UNIT,M\n@REF,B\n@BSIZE,101.600,76.200\n"),
            HasSubstr("rot,Pad_XY_size,Outline_XY_size,Pad_cent_XY_pos,Outline_cent_XY_pos\n"),
            HasSubstr("R3,RES,none, 0,10.160,.000,5.080,2.540,-20.320,12.700,-20.320,12.954\n")));
}

}  // namespace
}  // namespace etchwork
