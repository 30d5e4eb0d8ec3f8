// The dialogues: parameters, the list of nets, strategies with their editor and their files.
#include "host/services/kernel_state.h"
#include "host/services/screen_capture.h"
#include "platform/packing.h"
#include "router/router_journey.h"

namespace etchwork::router {
namespace {

using testing::HasSubstr;

constexpr Sound kErrorSignal{4000, 500};
constexpr std::size_t kLineBytes = 1268;
// The sixteen bytes from here to the end of the line are the eight parameter words.
constexpr std::size_t kFirstParameter = 1252;

class RouterSettings : public testing::Test, public RouterJourney {
 protected:
  std::string WrittenStrategy() {
    // The extension typed is replaced by RTS, as the name read below shows. The check is an EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(Play("pick 7 6\ntype \"OUT.X\"\npick 7 8"));
    return Read("C:\\DATA\\OUT.RTS");
  }

  // The type, the bits of the nets 0 to 15, and the eight parameters.
  static std::vector<int> LineOf(const std::string& file, int number) {
    // Lines are numbered from 1.
    const std::string line = file.substr((number - 1) * kLineBytes, kLineBytes);
    // Words come back signed, so a line for all nets but number 2 compares equal to ~4.
    std::vector<int> words{UnpackWord(line), UnpackWord(line, 2)};
    for (std::size_t at = kFirstParameter; at < kLineBytes; at += 2)
      words.push_back(UnpackWord(line, at));
    return words;
  }

  bool IsChosen(NetId net) { return kernel().GetNet(net)->flags & kNetChosen; }
};

TEST_F(RouterSettings, ParametersTakeOnlyNumbersInRange) {
  ASSERT_TRUE(Play(R"(
    pick 6 12
    expect "Cost of via (5 - 50) -> "
    key 4
    key Backspace
    key Backspace
    type "07"
    pick 6 6
    pick 6 8
    type "100"
  )"));
  EXPECT_EQ(tones().back(), kErrorSignal);
  // The number is kept as typed, with its leading zero. The 100 typed for the other parameter is
  // refused with the error signal and leaves its 10 in place.
  EXPECT_EQ(kernel().GetCaption({6, 11}), "    07");
  EXPECT_EQ(kernel().GetCaption({6, 7}), "    10");
  EXPECT_EQ(kernel().GetCaption({6, 5}), "    OFF");
  EXPECT_EQ(kernel().GetCaption({3, 4}), "0.013\"");
}

TEST_F(RouterSettings, TheNetsListWorksPageByPage) {
  const std::vector pins{board.AddPin({0, 0}), board.AddPin({200, 0})};
  // The names are sorted as text, so N100 comes before N2 and N99 is last of all 140.
  for (int count = 0; count < 140; ++count) board.AddNetOf(pins);

  // By name, the second page holds N96 to N99.
  ASSERT_TRUE(Play(R"(
    pick 1 8
    field "N2"
    field "Next page"
    field "Disable all"
    field "N98"
    field "Prev.page"
    field "Return"
  )"));
  std::vector<int> left_out;
  for (const Net& net : kernel().Nets(WithoutBits(kNetChosen))) left_out.push_back(net.id.number());
  // Disabling all affects only the page on show. Net 2 was switched off by itself on the first
  // page, and 98 was switched on again after its page was cleared.
  EXPECT_EQ(left_out, (std::vector{2, 96, 97, 99}));
}

TEST_F(RouterSettings, TheDefaultStrategyIsWrittenAndRestoresTheSelectionAfterItsRun) {
  const NetId signal = board.AddNet({{0, 0}, {1000, 0}});
  const NetId supply = board.AddNet({{0, 300}, {1000, 300}});
  // The second value is the mask: the supply bit is set and the chosen bit is cleared.
  kernel().SetNetFlags(supply, {kNetSupply, kNetChosen});

  ASSERT_TRUE(Play(kDefaultStrategy));
  EXPECT_TRUE(IsSoundAndComplete());
  EXPECT_TRUE(IsChosen(signal));
  // The strategy routes the supply net although it was not chosen, and its flag must be back as it
  // was afterwards.
  EXPECT_FALSE(IsChosen(supply));
  EXPECT_EQ(kernel().GetTracePoint(kernel().FirstNetTrace(supply)->id, 1)->width, 30);

  const std::string file = WrittenStrategy();
  // The file holds 18 lines of 1268 bytes.
  ASSERT_EQ(file.size(), 22824);
  EXPECT_EQ(LineOf(file, 2), (std::vector{1, 4, 0, 1, 10, 10, 1, 10, 0, 1}));
  EXPECT_EQ(LineOf(file, 3), (std::vector{1, ~4, 1, 1, 5, 20, 10, 10, 1, 1}));
  EXPECT_EQ(LineOf(file, 8), (std::vector{1, ~0, 0, 1, 5, 20, 10, 100, 1, 1}));
}

TEST_F(RouterSettings, TheEndOfAStrategyIsToldWhileThePointerRestsOnRun) {
  const auto status_line = [this] {
    return std::get<host::GraphicsFrame>(host::CaptureFrame(state())).status_line;
  };
  ASSERT_TRUE(Play("pick 7 12"));

  // The events go straight into the queue so that the pointer still rests on the run item when the
  // strategy ends. Moving it to another item replaces the message by that item's hint.
  state().input.Push(host::Pointer{.on_item = 16});
  state().input.Push(host::Button::kLeft);
  ASSERT_TRUE(Play("key Space"));
  EXPECT_EQ(status_line(), "Strategy is completed");

  state().input.Push(host::Pointer{.on_item = 13});
  ASSERT_TRUE(Play("key Space"));
  EXPECT_EQ(status_line(), "Change the list of passes");
}

TEST_F(RouterSettings, AShortFileLeavesTheStrategyAndAWholeOneReplacesIt) {
  ASSERT_TRUE(Play("pick 7 9\nexpect \"No item(s)\"\nfield 1\npick 7 12"));
  const std::string standard = WrittenStrategy();
  const std::string odd(22824, '\x81');
  // One file is a byte too short, the other four bytes too long; the surplus is ignored.
  Write("C:\\OWN\\SHORT.RTS", odd.substr(1));
  Write("C:\\OWN\\ODD.RTS", odd + "more");

  ASSERT_TRUE(Play(R"(
    pick 7 4
    type "C:\\OWN\\"
    pick 7 4
    type "C:\\REFUSED"
    pick 7 9
    field "SHORT"
    expect "Strategy : Error reading of strategy file ..."
    key Space
    pick 7 8
  )"));
  // The failed read leaves the strategy as it was but takes over the file's name, so the write
  // replaces the short file with the default strategy.
  EXPECT_TRUE(Read("C:\\OWN\\SHORT.RTS") == standard);

  ASSERT_TRUE(Play("pick 7 9\nfield \"ODD\"\npick 7 16\npick 7 13\nfield \"Return\"\npick 7 8"));
  // Running and opening the editor on such odd lines must not change a byte, and the surplus text
  // is not written back.
  EXPECT_TRUE(Read("C:\\OWN\\ODD.RTS") == odd);

  EXPECT_TRUE(Play(R"(
    pick 7 4
    type "C:\\NOWHERE\\"
    pick 7 8
    expect "Strategy : Can't open strategy file to write ..."
  )"));
}

TEST_F(RouterSettings, TheEditorChangesTypesNetsAndParameters) {
  const NetId net = board.AddNet({{0, 0}, {1000, 0}});
  ASSERT_TRUE(Play(R"(
    pick 7 12
    pick 7 13
    field 300
    field 301
    field "N1"
    field "Return"
    field 302
    field 308
    field 305
    type "50"
    field 307
    type "999"
    field 307
    type "1000"
  )"));
  EXPECT_EQ(tones().back(), kErrorSignal);
  EXPECT_EQ(text_screen().TextAt({7, 1}, 79),
            " Re-Route  Menu  OFF      2       5      50      10     999       OFF      ON  ");
  EXPECT_THAT(ScreenText(), HasSubstr("Strategy : NONAME"));

  ASSERT_TRUE(Play("field \"Return\""));
  // N1 has bit 1, so ~2 is all nets but that one.
  EXPECT_EQ(LineOf(WrittenStrategy(), 3), (std::vector{2, ~2, 0, 2, 5, 50, 10, 999, 0, 1}));
  // The editor changes the selection of the line, not the flag of the net itself.
  EXPECT_TRUE(IsChosen(net));
  EXPECT_FALSE(Play("pick 7 13\nfield 403"));  // A via reduction has no costs.
}

TEST_F(RouterSettings, TheViewMenuZoomsAndCentres) {
  // A zoom of 7 does not survive the start of the router, which puts 20 in its place.
  kernel().SetParameter(kParamViewZoom, 7);
  ASSERT_TRUE(Play(""));
  EXPECT_EQ(kernel().GetParameter(kParamViewZoom), 20);

  ASSERT_TRUE(Play("view\npick 50 12\npick 50 4\nmove 300 200"));
  EXPECT_FALSE(Overlay().empty());

  ASSERT_TRUE(Play("click 300 200\npick 50 17\npick 50 1\nexpect \"Route all\""));
  EXPECT_EQ(kernel().GetParameter(kParamViewZoom), 2);
  EXPECT_EQ(kernel().SelectedItem(50), 12);
}

}  // namespace
}  // namespace etchwork::router
