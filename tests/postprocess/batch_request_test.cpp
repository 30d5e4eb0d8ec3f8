// The files of an unattended plot, which come from outside.
#include "postprocess/frame/batch_request.h"

#include "support/journey.h"

namespace etchwork::postprocess {
namespace {

// The other members keep their defaults; the board's name leads the readers to DEMO.TVR and
// DEMO.BMR in C:\DATA.
const PlotRequest kRequest{.board = "DEMO"};

// Runs `read` as a program, with that file on the disk.
template <typename Read>
auto WithFile(const std::string& path, const std::string& text, Read read) {
  std::invoke_result_t<Read, Frame&> result;
  const auto program = [&](Machine& machine) {
    Frame frame(machine, {.name = "READER"});
    result = read(frame);
    // Keeps READER running until the script has found it; the result is already stored by then.
    frame.keyboard.ReadKeyBlocking();
  };
  Journey journey(
      {.program = "READER", .files = {{path, text}}, .programs = {{"READER", program}}});
  EXPECT_TRUE(journey.Play("expect program READER"));
  return result;
}

std::string Lines(std::string_view line, int count) {
  std::string text;
  while (count-- > 0) text.append(line).append("\r\n");
  return text;
}

TEST(BatchRequest, NamesAreCutAtABlankAndMayNotLeadElsewhere) {
  const auto read = [](const char* text) {
    return WithFile("C:\\BOLMIR.RQT", text, ReadPenPlotRequest);
  };
  // The blank ends the board's name, the directory gains its closing backslash, and channel 2 is
  // the parallel port.
  const auto request = read("\"DEMO 2\",C:\\OUT,PLOT,2\r\n").value();
  EXPECT_EQ(request.board, "DEMO");
  EXPECT_EQ(request.directory, "C:\\OUT\\");
  EXPECT_EQ(request.file_name, "PLOT");
  EXPECT_EQ(request.channel, OutputChannel::kParallelPort);

  // Refused in turn: a path in the board's name, a drive and then a slash in the file's name, a
  // channel out of range, and a missing channel.
  for (const char* text : {"..\\DEMO,C:\\,PLOT,0", "DEMO,C:\\,D:PLOT,0", "DEMO,C:\\,A/B,0",
                           "DEMO,C:\\,PLOT,3", "DEMO,C:\\,PLOT"}) {
    EXPECT_FALSE(read(text)) << text;
  }
}

TEST(BatchRequest, AGenericPlotSetupNeedsAllSixteenLayers) {
  const auto read = [](const std::string& text) {
    return WithFile("C:\\DATA\\DEMO.TVR", text,
                    [](Frame& frame) { return ReadGenericPlotSetup(frame, kRequest); });
  };
  // After the head come three layers, so 13 more make 16 and 12 leave one short.
  const std::string start = "0,5,1\r\n1\r\n0,\r\n1,GND\r\n";
  const GenericPlotSetup setup = read(start + Lines("0,\"\"", 13)).value();
  EXPECT_TRUE(setup.with_notes && !setup.edit_mask_first);
  EXPECT_TRUE(setup.layers[0].selected && !setup.layers[1].selected);
  EXPECT_EQ(setup.layers[1].reference_net, "");
  EXPECT_EQ(setup.layers[2].reference_net, "GND");
  EXPECT_FALSE(read(start + Lines("0,", 12)));
}

TEST(BatchRequest, APenPlotSetupInMillimetresComesInInches) {
  const auto read = [](const std::string& head) {
    return WithFile("C:\\DATA\\DEMO.BMR", head + Lines("1,2", 16) + "1,0\r\n0,3\r\n1,4\r\n",
                    [](Frame& frame) { return ReadPenPlotSetup(frame, kRequest); });
  };
  const PenPlotSetup setup = read("0,3,0,1,0\r\n9,254,127,25.4,0\r\n").value();
  // 254 mm are 10 inches or 10000 mils, 127 mm are 5000 and 25.4 mm are 1000.
  EXPECT_EQ(setup.sheet.InMils(), (Point{10000, 5000}));
  EXPECT_EQ(setup.offset.InMils(), (Point{1000, 0}));
  EXPECT_FALSE(setup.scale);
  EXPECT_EQ(setup.vias, (PenChoice{false, 3}));
  EXPECT_EQ(setup.outline, (PenChoice{true, 4}));
  // The first is refused for the 8 in its head; the second has 7 there and fails on a sheet width
  // of 0.
  EXPECT_FALSE(read("1,8,0,0,0\r\n1,11,8.5,0,0\r\n"));
  EXPECT_FALSE(read("1,7,0,0,0\r\n1,0,8.5,0,0\r\n"));
}

}  // namespace

}  // namespace etchwork::postprocess
