// BOFRIMAN: its geometry, its passes and its command line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "check/processor/bofriman.h"
#include "check/processor/passes.h"
#include "check/processor/primitive.h"
#include "platform/linux_files.h"
#include "support/run_tool.h"
#include "support/temporary_directory.h"

namespace etchwork::check {
namespace {

using enum ErrorCode;
using namespace std::string_literals;

// Holds the checker to known answers and to a second, slower computation of the same result.
// Hand-made layouts name their exact errors; RandomCopper then feeds random shapes both to the
// code under test and to independent references, Gap for a single pair and CheckAllPairs for a
// layer, and the two must agree. The last tests go through CheckMain and the executable, with real
// files in a temporary directory. Sizes and coordinates are in mils, and a negative size stands
// for a square pad or a trace with flat ends.
constexpr Clearances kEightMils{8, 8, 8};

TEST(CheckProcessor, MarksEachKindOfErrorWhereItIs) {
  // Its copper reaches 5 to either side, so the parallel trace at y 18, also 10 wide, leaves 18 -
  // 5 - 5 = 8 and is reported, while the one at y 19 leaves 9 and passes. The reported point lies
  // midway: the two overlap from x 600 to 1000, hence (800, 9).
  const CheckTrace level{10, 1, {{0, 0}, {1000, 0}}};
  const struct {
    const char* what;
    LayerCopper copper;
    // Points are whole mils: between (0, 0) and (5, 0) the middle is given as (2, 0). In the
    // slanted case the lines are 141.42 apart; less 132 and 1 that leaves 8.42, which still counts
    // as near.
    std::vector<CheckError> errors;
  } cases[] = {
      {"a gap of just the clearance",
       {{}, {level, {10, 2, {{1400, 18}, {600, 18}}}}},
       {{kTraceNearTrace, {800, 9}}}},
      {"one mil more", {{}, {level, {10, 2, {{0, 19}, {1000, 19}}}}}, {}},
      {"one net", {{{50, 1, {0, 0}}}, {level, level}}, {}},
      {"a crossing",
       {{}, {level, {10, 2, {{200, -100}, {400, 100}}}}},
       {{kTraceTouchesTrace, {300, 0}}}},
      {"a pad within a square one, twice",
       {{{-100, 1, {0, 0}}, {10, 2, {20, 30}}, {10, 2, {20, 30}}}, {}},
       {{kPadTouchesPad, {20, 30}}}},
      {"corners that round pads lack",
       {{{-60, 1, {0, 0}}, {-60, 2, {64, 64}}}, {}},
       {{kPadNearPad, {32, 32}}}},
      {"beyond a square end", {{{20, 2, {1019, 0}}}, {{-100, 1, level.line}}}, {}},
      {"a very short slanted segment",
       {{{2, 2, {-99, 101}}}, {{264, 1, {{0, 0}, {2, 2}}}}},
       {{kTraceNearPad, {-49, 51}}}},
      {"squares without a length",
       {{{-1, 1, {0, 0}}}, {{-10, 2, {{5, 0}, {5, 0}}}}},
       {{kTraceTouchesPad, {2, 0}}}},
      {"the ends of the coordinates",
       {{},
        {{10, 1, {{-32000, -32000}, {32000, 32000}}}, {10, 2, {{-32000, 32000}, {32000, -32000}}}}},
       {{kTraceTouchesTrace, {0, 0}}}},
  };
  for (const auto& [what, copper, errors] : cases) {
    EXPECT_EQ(CheckCopper(copper, kEightMils), CheckReport{errors}) << what;
  }
}

// Draws pads and traces from one seeded generator, so a seed gives the same copper on every run of
// a build. Nets run from 1 to 9, which leaves 0 and negative numbers free for tests that need a
// net of their own.
class RandomCopper {
 public:
  RandomCopper(unsigned seed, int spread) : random_(seed), spread_(spread) {}

  CheckPad Pad() { return {Size(), Between(1, 9), Place()}; }

  CheckTrace Trace(int length) {
    const Point from = Place();
    const Point directions[] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}, {-1, 0}};
    // Half the traces run straight or at 45 degrees, which yields parallel and touching pairs that
    // free slopes seldom give. No way has length 0, since Reach divides by the length for square
    // shapes.
    const Point way = Between(0, 1) ? directions[Between(0, 4)] * Between(1, length)
                                    : Point{Between(1, length), Between(-length, length)};
    return {Size(), Between(1, 9), {from, from + way}};
  }

  Primitive Any() { return Between(0, 2) ? PrimitiveOf(Trace(150)) : PrimitiveOf(Pad()); }

 private:
  int Between(int least, int most) {
    // Needs least <= most: a span of 0 would be a division by zero.
    return least + static_cast<int>(random_() % (most - least + 1));
  }
  int Size() { return Between(6, 70) * (Between(0, 1) ? 1 : -1); }
  Point Place() { return {Between(-spread_, spread_), Between(-spread_, spread_)}; }

  std::mt19937 random_;
  int spread_;
};

// How far the shape reaches in a direction of length 1.
double Reach(const Primitive& shape, double x, double y) {
  // The farthest point along the direction lies at an end of the line, plus the radius if the
  // shape is round. A square shape ends flat, so its radius counts only across the line: for a
  // line along x it adds the full radius towards y and nothing towards x.
  const auto& [from, to] = shape.line;
  const double line = std::max(from.x * x + from.y * y, to.x * x + to.y * y);
  if (!shape.square) return line + shape.radius;
  const Point way = to - from;
  return line + shape.radius * std::abs(way.x * y - way.y * x) / std::hypot(way.x, way.y);
}

// The widest strip that parts two convex shapes; negative when they overlap.
double Gap(const Primitive& first, const Primitive& second) {
  double gap = -1e9;
  for (int angle = 0; angle < kFullTurn; ++angle) {
    const double x = std::cos(RadiansOf(angle));
    const double y = std::sin(RadiansOf(angle));
    // Two round shapes of radius 5 at (0, 0) and (30, 0) give -5 + 25 = 20 in the direction of x.
    // Only whole steps of the angle are tried, so the maximum can fall short of the true gap but
    // not exceed it.
    gap = std::max(gap, -Reach(first, x, y) - Reach(second, -x, -y));
  }
  return gap;
}

TEST(CheckProcessor, AgreesWithAnIndependentMeasureOfTheGap) {
  constexpr int kClearance = 30;
  constexpr int kAllowance = 4;
  RandomCopper random(1, 100);
  int near_count = 0;

  for (int pair = 0; pair < 2500; ++pair) {
    const Primitive first = random.Any();
    Primitive second = random.Any();
    // No random net is negative, so the two can't share a net, which would excuse them.
    second.net = -1;
    const double gap = Gap(first, second);
    // Near 0 and near the clearance, rounding to whole mils and the stepped angles may tip the
    // answer either way, so such pairs prove nothing.
    if (std::abs(gap) < kAllowance || std::abs(gap - kClearance) < kAllowance) continue;

    const auto violation = FindViolation(first, second, kClearance);
    ASSERT_EQ(violation.has_value(), gap < kClearance) << "pair " << pair << ", gap " << gap;
    if (!violation) continue;
    ASSERT_EQ(violation->touching, gap < 0) << "pair " << pair << ", gap " << gap;
    // Counts pairs that are close without touching; the check after the loop makes sure that this
    // case really came up.
    near_count += gap > 0;
  }
  EXPECT_GT(near_count, 100);
}

// The plain reference for CheckCopper: it compares all pairs in a fixed order and leaves the
// question of nets to FindViolation. The clearance of 8 inside must match kEightMils.
CheckReport CheckAllPairs(const LayerCopper& copper) {
  CheckReport report;
  const auto pass = [&report](const auto& firsts, const auto& seconds, int near_code) {
    // Equal types are taken to mean the same list, where each pair is visited once and no item
    // meets itself. Two separate lists of one type would lose pairs here.
    constexpr bool kSame = std::is_same_v<decltype(firsts), decltype(seconds)>;
    for (std::size_t first = 0; first < firsts.size(); ++first) {
      for (std::size_t second = kSame ? first + 1 : 0; second < seconds.size(); ++second) {
        const auto found =
            FindViolation(PrimitiveOf(firsts[first]), PrimitiveOf(seconds[second]), 8);
        if (!found) continue;
        // Each touching code follows its near code, so the flag adds 0 or 1: pads give 1 or 2, a
        // trace and a pad 3 or 4, two traces 5 or 6.
        const CheckError error{ErrorCode{near_code + found->touching}, found->at};
        if (std::ranges::count(report.errors, error) == 0) report.errors.push_back(error);
      }
    }
  };
  pass(copper.pads, copper.pads, 1);
  pass(copper.traces, copper.pads, 3);
  pass(copper.traces, copper.traces, 5);

  // The status must be set before the list is cut to 100, or the surplus would go unnoticed.
  if (report.errors.size() > 100) report.status = CheckStatus::kTooManyErrors;
  report.errors.resize(std::min<std::size_t>(report.errors.size(), 100));
  return report;
}

TEST(CheckProcessor, ReportsExactlyWhatPlainPassesOverAllPairsDo) {
  for (const int spread : {500, 1500, 2500, 4000, 12000}) {
    RandomCopper random(spread, spread);
    LayerCopper copper;
    for (int count = 0; count < 120; ++count) {
      copper.pads.push_back(random.Pad());
      // Six of the 120 traces may be as long as the whole spread, so that long items mix with
      // short ones.
      copper.traces.push_back(random.Trace(count % 20 == 0 ? spread : 200));
    }
    const CheckReport expected = CheckAllPairs(copper);
    EXPECT_FALSE(expected.errors.empty());
    EXPECT_EQ(PackReport(CheckCopper(copper, kEightMils)), PackReport(expected)) << spread;
  }
}

// Copper heaped on a few spots: each item is one of a small pool, in any order and half of them on
// another net, so that the pairs the report comes from lie among many items alike.
TEST(CheckProcessor, ReportsWhatPlainPassesDoOnHeapedCopper) {
  for (const int pool : {1, 2, 5, 30}) {
    RandomCopper random(pool, 60);
    std::vector<CheckPad> pads;
    std::vector<CheckTrace> traces;
    for (int count = 0; count < pool; ++count) {
      pads.push_back(random.Pad());
      traces.push_back(random.Trace(100));
    }
    std::mt19937 pick(pool);
    LayerCopper copper;
    for (int count = 0; count < 300; ++count) {
      copper.pads.push_back(pads[pick() % pool]);
      copper.traces.push_back(traces[pick() % pool]);
      // Items at even counts keep the net of the pool, the others draw one from 1 to 3.
      if (count % 2 == 0) continue;
      copper.pads.back().net = 1 + static_cast<int>(pick() % 3);
      copper.traces.back().net = 1 + static_cast<int>(pick() % 3);
    }
    EXPECT_EQ(PackReport(CheckCopper(copper, kEightMils)), PackReport(CheckAllPairs(copper)))
        << pool;
  }
}

TEST(CheckProcessor, StopsAtTheHundredAndFirstError) {
  // So many that the long diagonal is too large for the cells of the grid.
  LayerCopper copper{
      .traces = {{10, 2, {{5000, 5000}, {5000, 5040}}}, {10, 1, {{0, 0}, {30000, 30000}}}}};
  for (int count = 0; count < 3000; ++count) {
    copper.traces.push_back({10, 1, {{count * 10, 31000}, {count * 10, 31010}}});
  }
  // Each pad sits on the diagonal of the other net: 99 errors, and the short trace across it makes
  // 100, which is still a complete report. The 3000 upright traces share the diagonal's net and
  // add none.
  for (int count = 0; count < 99; ++count) copper.pads.push_back({20, 2, Point{30, 30} * count});
  EXPECT_EQ(CheckCopper(copper, kEightMils).status, CheckStatus::kComplete);

  copper.pads.push_back({20, 2, {9000, 9000}});
  const CheckReport report = CheckCopper(copper, kEightMils);
  EXPECT_EQ(report.status, CheckStatus::kTooManyErrors);
  EXPECT_EQ(report.errors.size(), 100U);
}

TEST(CheckProcessor, ReadsItsParameterWords) {
  const auto read = [](const std::string& text) {
    return ReadParameterWords(ParameterWords(text)).clearances;
  };
  EXPECT_EQ(read("GP=5\tGX:+7mil\r\nother GP=6 GT"), (Clearances{6, 7, 0}));
  // A later word replaces an earlier one even when it is negative, which counts as 0, and a number
  // too large ends at 32767. Below, GP=1 is the tenth word and still counts, the eleventh does
  // not.
  EXPECT_EQ(read("GP=8 GP=-1 GT=99999999999999999999"), (Clearances{.trace_trace = 32767}));
  EXPECT_EQ(read("1 2 3 4 5 6 7 8 9 GP=1 GX=2"), (Clearances{.pad_pad = 1}));
  // The text is 601 characters long. The word at its end is dropped whole instead of being read as
  // GX=2.
  EXPECT_EQ(read(std::string(590, 'x') + " GP=1 GX=25"), (Clearances{.pad_pad = 1}));
}

class CheckFiles : public testing::Test {
 protected:
  std::string Word(const std::string& key, const std::string& file) {
    return key + (directory.path() / file).string();
  }

  // Zero bytes make records that all lie on net 0, so the size of the files alone decides the
  // status. CheckMain returns 0 even when memory runs out, because the report could be written.
  CheckStatus StatusFor(std::size_t pad_bytes, std::size_t trace_bytes) {
    directory.Write("pads", std::string(pad_bytes, '\0'));
    directory.Write("traces", std::string(trace_bytes, '\0'));
    EXPECT_EQ(CheckMain(files, {Word("P=", "pads"), Word("T=", "traces"), Word("E=", "out")}), 0);
    return UnpackReport(directory.Read("out")).status;
  }

  TemporaryDirectory directory;
  LinuxFiles files;
};

TEST_F(CheckFiles, TheExecutableWorksFromAShell) {
  // Pads of 20 mils at (0, -2) and (24, -2), and the start of a third record.
  directory.Write("pads", "\x14\0\1\0\0\0\xFE\xFF\x14\0\2\0\x18\0\xFE\xFF\x14\0\3"s);
  directory.Write("job", Word("P=", "pads") + "\r\n" + Word("E=", "out") + "\r\nGP=8\r\n");
  const ToolRun checked = RunTool({BOFRIMAN_PROGRAM, Word("", "job")});
  EXPECT_EQ(checked.status, 0);
  EXPECT_EQ(checked.errors, "");
  // One error, code 1 midway at (12, -2), since 24 - 20 leaves a gap of 4, then the end record of
  // zeros. The unfinished third pad adds nothing.
  EXPECT_EQ(directory.Read("out"), "\1\0\x0C\0\xFE\xFF\0\0\0\0\0\0"s);

  // Whoever gets no report is told how to ask for one, and the exit code stays 1.
  const ToolRun refused = RunTool({BOFRIMAN_PROGRAM, Word("", "missing")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.errors, testing::HasSubstr("no report written"));
  EXPECT_THAT(refused.errors, testing::HasSubstr("usage: bofriman [PARAMETER-FILE]"));

  // Whoever asks is told how, and nothing is checked.
  const ToolRun helped = RunTool({BOFRIMAN_PROGRAM, "--help"});
  EXPECT_EQ(helped.status, 0);
  EXPECT_EQ(helped.errors, "");
  EXPECT_THAT(helped.output, testing::StartsWith("usage: bofriman [PARAMETER-FILE]"));
}

TEST_F(CheckFiles, EveryFailureShowsInTheExitCodeOrTheEndRecord) {
  EXPECT_EQ(CheckMain(files, {"GP=8", "GT=8"}), 1);
  EXPECT_EQ(CheckMain(files, {"GP=8", Word("E=", "no/such")}), 1);
  // This device opens but refuses every write, so the failure shows only when the report is
  // written.
  EXPECT_EQ(CheckMain(files, {"GP=8", "E=/dev/full"}), 1);
  EXPECT_EQ(CheckMain(files, {Word("T=", "missing"), Word("E=", "out")}), 0);
  EXPECT_EQ(directory.Read("out"), "\0\0\xFF\xFF\0\0"s);

  constexpr std::size_t kBlock = 12288;
  EXPECT_EQ(StatusFor(0, 0), CheckStatus::kComplete);
  // One trace of 12 bytes less than a full block fits, the full block does not. The last case has
  // fewer bytes in all than this one and is refused as well, so the limit is not on the plain
  // total.
  EXPECT_EQ(StatusFor(39 * kBlock, kBlock - 12), CheckStatus::kComplete);
  EXPECT_EQ(StatusFor(39 * kBlock, kBlock), CheckStatus::kNoMemory);
  EXPECT_EQ(StatusFor(39 * kBlock + 8, 0), CheckStatus::kNoMemory);
}

}  // namespace
}  // namespace etchwork::check
