/*
 * Feeds Gerber files to the program that preprocesses them into an artwork file, and checks the
 * parser, the artwork's bytes, its display, its editable lists and the conversion to a board with
 * drill data. A source is selected first and then preprocessed; the later steps work on the .ART
 * file of the same name, so a test that replaces or damages that file reaches them directly. The
 * last tests take away disk space, make reads fail and supply damaged input, and expect a message
 * or a sound result.
 */
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "postprocess/film_journey.h"
#include "postprocess/gerber_input/artwork_file.h"
#include "support/disk_limit.h"
#include "support/few_sizes_table.h"

namespace etchwork::postprocess {
namespace {

using host::Shape;
using host::ShapeKind;
using testing::ElementsAre;
using testing::HasSubstr;

// Named after the selected source, whatever extension that has.
constexpr char kArtwork[] = "C:\\DATA\\FILM.ART";

// A 13-mil line round two sides of 2 by 1 inches, a round flash and a square one.
constexpr char kSmallFilm[] =
    "D12*X1000Y1000D02*X3000D01*Y2000*D21*X2000Y1500D03*D72*X2500Y1500D03*M02*";

testing::AssertionResult Select(Journey& journey, std::string_view pick, const std::string& name) {
  return journey.Play(std::string(pick) + "\n field \"" + name + "\"\n field \"YES\"");
}

testing::AssertionResult Preprocess(Journey& journey, const std::string& name) {
  // Stops at a failed selection, so that its message is the one the test reports.
  if (auto selected = Select(journey, "pick 2 17", name); !selected) return selected;
  return journey.Play("pick 0 11\n expect \"Preprocessing Completed\"\n pick 8 1");
}

class GerberJourney : public Journey {
 public:
  explicit GerberJourney(const std::string& film)
      : Journey({.board = "NEWBOARD.ALA",
                 .program = "DOSKARI",
                 .files = {{"C:\\DATA\\FILM.GBR", film}, kFewSizesTable}}) {}

  // The first byte of each item that is not padding.
  std::vector<int> ItemTypes() {
    std::vector<int> types;
    const std::string bytes = Read(kArtwork);
    // An item takes 11 bytes and starts with its type; a blank there means padding.
    for (std::size_t at = 0; at < bytes.size(); at += 11) {
      if (bytes[at] != ' ') types.push_back(bytes[at]);
    }
    return types;
  }
};

// Makes reading fail on a file that the program has open, by putting a directory in its place.
void SpoilOpenFile(const std::filesystem::path& path) {
  // Reading from a directory fails on Linux. This descriptor closes on return, but its duplicates
  // stay in place of the file.
  const File directory(open("/", O_RDONLY));
  for (const auto& link : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ignored;
    // Some descriptors do not lead to a file that can be compared; the error code keeps them from
    // throwing.
    if (std::filesystem::equivalent(link, path, ignored)) {
      dup2(directory.descriptor(), std::stoi(link.path().filename()));
    }
  }
}

std::string StrokesOf(std::string_view data, const GerberFormat& format) {
  GerberParser parser(format);
  std::ostringstream text;
  while (const auto stroke = parser.NextStroke(data)) {
    // Indexes the letters by the value of the enumeration: 0 is a flash, 1 a move and 2 a draw.
    text << "FMD"[static_cast<int>(stroke->stroke)] << stroke->at.x << ',' << stroke->at.y << ' ';
  }
  return text.str();
}

// Shows how state carries on from block to block. A missing coordinate keeps its last value, and a
// draw stays in force for a block without a D-code, but after a flash or the choice of an aperture
// such a block is a move. Parameters between percent signs give no strokes, M02 ends the reading,
// and a last block without its star is dropped.
TEST(GerberInput, ReadsBlocks) {
  // With trailing zeros omitted, 1234 is filled up to 12340. With four decimals and scale 2, 12345
  // is 1234.5 mils and becomes 2469, so rounding comes after scaling. In the odd case the small x,
  // the sign and the line break are passed over, and the digits 1 and 2 make 12.
  const struct {
    std::string_view data;
    GerberFormat format;
    std::string_view strokes;
  } kCases[] = {
      {"X1234D02*", {}, "M1234,0 "},
      {"X1234D02*", {.omits_trailing_zeros = true}, "M12340,0 "},
      {"X12345Y5D02*", {.decimals = 4, .scale = 2}, "M2469,1 "},
      {"X1Y2D01*X3*Y4D03*X5*", {}, "D1,2 D3,2 F3,4 M5,4 "},
      {"X1D01*G54D11*X2*G01*D04*", {}, "D1,0 M2,0 "},
      {"%FSLAX23Y23*%%ADD72R,0.062X0.062*%D72*X1Y1D03*", {}, "F1,1 "},
      {"x9 X-1\r\n2D02*M02*X5D02*", {}, "M12,0 "},
      {"X1D02*X2D02", {}, "M1,0 "},
  };
  for (const auto& [data, format, strokes] : kCases) {
    EXPECT_EQ(StrokesOf(data, format), strokes) << data;
  }
}

TEST(GerberInput, OurOwnFilmComesBackAndBecomesDrillData) {
  FilmJourney journey;
  ASSERT_TRUE(journey.StartBatch());
  ASSERT_TRUE(journey.Play("pick 40 1"));
  ASSERT_TRUE(journey.Generate());
  ASSERT_TRUE(journey.Play("pick 10 4"));
  ASSERT_TRUE(Preprocess(journey, "DEMO--02"));
  // The file consists of blocks of 220 bytes, which is 20 items of 11.
  EXPECT_EQ(journey.Read("C:\\DATA\\DEMO--02.ART").size() % 220, 0);

  ASSERT_TRUE(journey.Play("pick 3 11\n expect program DOSKARI"));
  EXPECT_EQ(journey.MessageLine(), "DEMO--02.INF generated O.K");
  const std::string info = journey.Read("C:\\DATA\\DEMO--02.INF");
  // The corner marks are part of the film, so its extent is that of the board.
  EXPECT_THAT(info, HasSubstr("X-size:     4.000\"/101.60mm  Y-size:     3.000\"/76.20mm\r\n"));
  EXPECT_THAT(info, HasSubstr("APERTURES:\r\nD21 ,.062\"/ 1.57mm,     1,round\r\n LINE"));

  ASSERT_TRUE(journey.Play("pick 0 8\n expect \"Display ready\""));
  EXPECT_TRUE(std::ranges::any_of(journey.Shapes(), [](const Shape& shape) {
    // The display puts the middle of the artwork at (0, 0), so the trace starts there again, as it
    // did on the board.
    return shape.at == Point{} && shape.extent == Point{500, 0} && shape.width == 13;
  }));

  // D21 comes with a hole of .035; the script makes it .040 and gives it category 3, the last two
  // values of the pad record below.
  ASSERT_TRUE(journey.Play(R"(
    pick 0 4
    pick 10 12
    pick 7 2
    expect "NC-Database DEMO--02 created OK"
    pick 10 8
    click 0 0
    expect "D21 P.062\"/1.575mm H.035\"/.889mm H.C 0"
    type ".040"
    pick 10 7
    click 0 0
    type "3"
    pick 10 2
    expect program BRELVAN
  )"));
  Kernel& kernel = journey.kernel();
  EXPECT_EQ(kernel.GetBoardOutline()->box, (Box{{-2000, -1500}, {2000, 1500}}));
  // The flashes of a generated symbol start at entry 2.
  EXPECT_EQ(kernel.GetComponentPin({kernel.FindComponent("D21_01")->id, 2}),
            (PadRecord{2, {0, 0}, {62, 62, 62, 62, 62, 40, 3}}));
}

// D88 is not in the table, but its flash must still be listed, marked as undefined and counted
// once.
TEST(GerberInput, WritesItemsInTheirOrderAndNumberFormat) {
  GerberJourney journey("D12*X9Y9D02*X1000Y1000D02*X3000D01*D88*X5Y5D02*Y7D03*D12*X9D01*M02*");
  ASSERT_TRUE(Preprocess(journey, "FILM"));
  EXPECT_THAT(journey.ItemTypes(),
              ElementsAre(1, 2, 3, 4, 6, 7, 5, 6, 7, 9, 10, 19, 20, 29, 30, 39, 99));

  using namespace std::string_view_literals;
  // The expected texts contain zero bytes, so they need the sv suffix; a plain literal would end
  // at the first of them. Offset 22 is the third item, and 220 is the first item of the second
  // block.
  const std::string bytes = journey.Read(kArtwork);
  EXPECT_EQ(bytes.substr(22, 11), "\x03\0\0\0\0\0\x82\0\0\x40\x82"sv);     // Records 2 and 3.
  EXPECT_EQ(bytes.substr(220, 11), "\x0A\xFF\0\0\0\x30\x87\0\0\0\x81"sv);  // D88, undefined, once.
}

// Field 1001 keeps the changes of a list and field 1000 drops them. The .099 typed for the first
// line is therefore gone in the end, while .033 for the third stays. A wrong answer, such as
// category 8 or shape X, is followed by one that is taken.
TEST(GerberInput, ListsAreEditedAndWrittenBackWhole) {
  GerberJourney journey("D12*X0Y0D02*X9D01*D13*X99D01*D14*Y9D01*D21*X5Y5D03*M02*");
  ASSERT_TRUE(Preprocess(journey, "FILM"));
  const std::vector<int> types = journey.ItemTypes();
  ASSERT_TRUE(journey.Play(R"(
    pick 3 6
    field 3
    type "0"
    field 3
    type ".033"
    field 1001
    pick 3 6
    field 1
    type ".099"
    field 1000
    pick 0 4
    pick 10 15
    field 1
    expect "Pad Size: .062\"/1.57mm"
    type "0"
    field 101
    type "8"
    field 101
    type "7"
    field 1001
    pick 10 1
  )"));
  // Writing a list back changes values, but neither the number nor the order of the items.
  EXPECT_EQ(journey.ItemTypes(), types);
  ASSERT_TRUE(journey.Play(R"(
    pick 3 7
    field 1
    type ".080"
    type "X"
    type "S"
    field 1001
    pick 3 2
    expect "X-maxcoord: .099\" 2.51mm"
  )"));
  // Each Y stands below its X.
  const std::string_view dimension_rows[] = {"ARTWORK  X-offset:  ", "         Y-offset:  ", "",
                                             "ARTWORK  X-maxcoord: ", "         Y-maxcoord: "};
  int row = 6;
  for (const std::string_view start : dimension_rows) {
    const std::string text = journey.text_screen().TextAt({row++, 1}, TextScreen::kColumns);
    EXPECT_THAT(text, testing::StartsWith(start));
    // A row has "Y-" exactly when its label has, so an X and a Y value cannot end up in one row.
    EXPECT_EQ(text.find("Y-") != std::string::npos, start.find("Y-") != std::string::npos) << text;
  }

  const auto artwork = ReadArtwork(journey.files(), kArtwork);
  ASSERT_TRUE(artwork);
  const Aperture& flash = artwork->apertures.flashes.entries()[0];
  // The size and shape come from the later edit and the hole and its category from the earlier
  // one, so one list was written back without losing the other's changes.
  EXPECT_EQ(std::tuple(flash.size, flash.square, flash.hole, flash.hole_category),
            std::tuple(80, true, 0, 7));
  EXPECT_EQ(artwork->apertures.lines.entries()[0].size, 13);
  EXPECT_EQ(artwork->apertures.lines.entries()[2].size, 33);
}

TEST(GerberInput, ContinuationFilesAndSettingsGiveTheSameArtwork) {
  GerberJourney whole(kSmallFilm);
  ASSERT_TRUE(Preprocess(whole, "FILM"));

  GerberJourney parted("");
  // The numbers keep their leading zeros, omit the trailing ones and are half as large: 005 is
  // 00.5 inch, which scale 2 makes 1000 mils, and 015 becomes 3000. The X77 at the end has no
  // star, so it must vanish when the next file goes on.
  parted.Write("C:\\DATA\\FILM.PHO", "D12*X005Y005D02*X77");
  parted.Write("C:\\DATA\\REST.PHO", "X015D01*Y01*D21*X01Y0075D03*D72*X0125D03*M02*");
  ASSERT_TRUE(parted.Play(R"(
    pick 2 15
    type "PHO"
    type ".PHO"
    pick 2 9
    type "11"
    type "2"
    pick 2 7
    type "5.1"
    type "2.4"
    pick 6 9
  )"));
  ASSERT_TRUE(Select(parted, "pick 2 17", "FILM"));
  ASSERT_TRUE(parted.Play("pick 0 11\n expect \"No EOF in input file\""));
  ASSERT_TRUE(Select(parted, "pick 7 2", "REST"));
  // Equal bytes show that neither the number format nor the join between the files leaves a trace.
  EXPECT_EQ(parted.Read(kArtwork), whole.Read(kArtwork));
}

TEST(GerberInput, ACoverIsDrawnOverTheNegativeInTheArtworksFrame) {
  GerberJourney journey(kSmallFilm);
  // The second flash is far out of range and has to give the message rather than a shape.
  journey.Write("C:\\DATA\\LID.GBR", "D20*X1100Y1100D03*X99000D03*M02*");
  ASSERT_TRUE(Preprocess(journey, "LID"));
  ASSERT_TRUE(Preprocess(journey, "FILM"));
  ASSERT_TRUE(Select(journey, "pick 5 9", "LID"));
  ASSERT_TRUE(journey.Play("pick 9 5\n pick 0 8\n expect \"cordinates off range\""));

  const std::vector<Shape> shapes = journey.Shapes();
  // Four shapes of the film, two lines and two flashes, and then the one flash of the cover that
  // fits.
  ASSERT_EQ(shapes.size(), 5);
  EXPECT_EQ(shapes[3].kind, ShapeKind::kSquareFlash);
  EXPECT_EQ(shapes[3].colour, kBlack);
  // The film reaches from (1000, 1000) to (3000, 2000), so its middle is (2000, 1500), and the
  // cover's flash at (1100, 1100) lies 900 and 400 from it.
  EXPECT_EQ(shapes[4].at, (Point{-900, -400}));
  EXPECT_EQ(shapes[4].colour, kBlue);

  ASSERT_TRUE(journey.Play("pick 9 12\n interrupt F10 12\n pick 0 8"));
  // F10 breaks off the drawing before the film's four shapes are complete.
  EXPECT_LT(journey.Shapes().size(), 4);
}

TEST(GerberInput, FlashesAreSharedOutAmongSymbols) {
  std::string film = "D29*";
  for (int flash = 0; flash < 2500; ++flash) film += "X" + std::to_string(flash) + "D03*";
  GerberJourney journey(film + "M02*");
  journey.Write("C:\\DATA\\WIDE.GBR", "D20*X0D03*X32002D03*M02*");
  ASSERT_TRUE(Preprocess(journey, "FILM"));
  ASSERT_TRUE(journey.Play("pick 0 4\n pick 10 12\n pick 7 2\n pick 10 1"));

  Kernel& kernel = journey.kernel();
  // 999 + 1000 + 501 make up the 2500 flashes. A symbol has one entry besides them, hence the 1
  // that is added.
  for (const auto& [name, flashes] :
       {std::pair("D29_01", 999), {"D29_02", 1000}, {"D29_03", 501}}) {
    EXPECT_EQ(kernel.FindSymbol(name).value().pad_count, flashes + 1) << name;
  }
  EXPECT_TRUE(
      kernel.GetSymbolEntry(kernel.FindSymbol("D29_02")->id, 2)->IsSquareOn(Layer::kSolder));

  ASSERT_TRUE(Preprocess(journey, "WIDE"));
  ASSERT_TRUE(journey.Play("pick 0 4\n pick 10 12\n pick 7 2\n expect \"board to large\""));
  // A board that is too large must leave nothing half built: no component, and the page still
  // under the name BACKUP.
  EXPECT_EQ(kernel.GetPageName(kBoardPage)->name, "BACKUP");
  EXPECT_EQ(kernel.CountComponents().count, 0);
}

TEST(GerberInput, AFailingDiskIsNeverACompletion) {
  GerberJourney journey(kSmallFilm);
  ASSERT_TRUE(journey.Play("pick 0 11\n expect \"not found\""));
  ASSERT_TRUE(Select(journey, "pick 2 17", "FILM"));
  {
    // Enough for the first block of 220 bytes but not for the second.
    const DiskLimit full(300);
    ASSERT_TRUE(journey.Play("pick 0 11"));
  }
  EXPECT_THAT(journey.MessageLine(), HasSubstr("FILM.ART Disk error:"));
  // The part that was written must not pass for a finished artwork.
  ASSERT_TRUE(journey.Play("pick 0 8\n expect \"ARTWRK file - wrong format\""));

  ASSERT_TRUE(journey.Play("pick 0 11\n pick 7 2\n pick 8 1"));
  {
    const DiskLimit full(30);
    ASSERT_TRUE(journey.Play("pick 3 11\n expect \"writing FILM.INF\""));
  }

  // Stops at a question with the source already open. The file has to be spoilt at this point,
  // because the swap finds open descriptors only.
  ASSERT_TRUE(journey.Play("pick 0 11"));
  SpoilOpenFile(journey.LinuxPath("C:\\DATA\\FILM.GBR"));
  ASSERT_TRUE(journey.Play("pick 7 2"));
  EXPECT_THAT(journey.MessageLine(), HasSubstr("FILM.GBR Disk error:"));
  ASSERT_TRUE(journey.Play("pick 0 8\n expect \"ARTWRK file - wrong format\""));
}

TEST(GerberInput, HostileFilesGiveAMessageOrASoundResult) {
  // The fixed seed gives the same noise in each run.
  std::mt19937 random(1);
  // Starts with numbers far too long for an integer. The table that follows has 18 characters, its
  // written zero byte included, and three stars to make blocks end often.
  std::string noise = "X" + std::string(5000, '9') + "D99999999999*D03*";
  while (noise.size() < 60000) noise += "XYD0123456789***\xFF\0"[random() % 18];
  GerberJourney journey(noise + "*M02*");
  ASSERT_TRUE(Preprocess(journey, "FILM"));
  ASSERT_TRUE(journey.Play("pick 0 8\n pick 3 7\n field 1001\n pick 3 11\n expect \"O.K\""));

  journey.Write("C:\\DATA\\FILM.GBR", kSmallFilm);
  ASSERT_TRUE(journey.Play("pick 0 11\n pick 7 2\n pick 8 1"));
  const std::string sound = journey.Read(kArtwork);
  // 43 bytes end inside the fourth item, 220 leave exactly the first block, and 670 end inside the
  // 61st item.
  for (const std::size_t length : {0, 43, 220, 670}) {
    journey.Write(kArtwork, sound.substr(0, length));
    ASSERT_TRUE(journey.Play("pick 0 8\n expect \"wrong format\"")) << length;
  }
  // Damages one byte at a time, leaving out the blanks. Some of the files may still be readable,
  // so the test asks just that the program gets through the command.
  for (std::size_t at = 0; at < sound.size(); ++at) {
    if (sound[at] == ' ') continue;
    std::string damaged = sound;
    damaged[at] = '\xFF';
    journey.Write(kArtwork, damaged);
    ASSERT_TRUE(journey.Play("pick 0 8")) << at;
  }
}

}  // namespace

}  // namespace etchwork::postprocess
