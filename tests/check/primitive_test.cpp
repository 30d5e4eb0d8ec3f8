// BOFRIMAN's verdict on a gap of exactly the clearance, which is a violation, and on one a mil
// wider, which is not: for every pair of shapes that its three passes compare.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/processor/passes.h"
#include "check/processor/primitive.h"

namespace etchwork::check {
namespace {

using enum ErrorCode;

// Each pass has its own clearance, so that one pass taking another's shows too.
constexpr int kPadPad = 8;
constexpr int kTracePad = 9;
constexpr int kTraceTrace = 10;
constexpr Clearances kClearances{kPadPad, kTracePad, kTraceTrace};

// A shape on the x axis that reaches `reach` beyond its end that faces the other shape. The first
// of a pair lies left of x = 0, and the second is moved right until the gap is as wanted.
struct Shape {
  const char* name;
  bool is_pad;
  int size;   // Negative for a square pad or a rectangular trace.
  int reach;  // Beyond the pad's centre, or beyond the trace's end.
};

constexpr Shape kShapes[] = {
    {"round pad", true, 20, 10},
    {"square pad", true, -20, 10},
    {"round-ended trace", false, 10, 5},
    {"rectangular trace", false, -10, 0},
};

constexpr int kTraceLength = 200;

// Adds the shape with its facing end there, and gives it as the processor compares it.
Primitive Place(const Shape& shape, int facing_end, bool first, int net, LayerCopper& copper) {
  if (shape.is_pad) {
    copper.pads.push_back({shape.size, net, {facing_end, 0}});
    return PrimitiveOf(copper.pads.back());
  }
  const int far_end = facing_end + (first ? -kTraceLength : kTraceLength);
  copper.traces.push_back({shape.size, net, {{far_end, 0}, {facing_end, 0}}});
  return PrimitiveOf(copper.traces.back());
}

std::vector<ErrorCode> Codes(const CheckReport& report) {
  std::vector<ErrorCode> codes;
  for (const CheckError& error : report.errors) codes.push_back(error.code);
  return codes;
}

TEST(CheckGap, OfTheClearanceIsAViolationAndOneMilMoreIsNot) {
  for (const Shape& first : kShapes) {
    for (const Shape& second : kShapes) {
      const int pads = first.is_pad + second.is_pad;
      const int clearance = pads == 2 ? kPadPad : pads == 1 ? kTracePad : kTraceTrace;
      const ErrorCode near = pads == 2 ? kPadNearPad : pads == 1 ? kTraceNearPad : kTraceNearTrace;
      for (const int widening : {0, 1}) {
        const int gap = clearance + widening;
        const std::string what = std::string(first.name) + " and " + second.name + ", " +
                                 std::to_string(gap) + " mils apart";
        LayerCopper copper;
        const Primitive left = Place(first, -first.reach, true, 1, copper);
        const Primitive right = Place(second, gap + second.reach, false, 2, copper);

        // The pair alone, and then as a pass finds it.
        EXPECT_EQ(FindViolation(left, right, clearance).has_value(), widening == 0) << what;
        const std::vector<ErrorCode> expected =
            widening == 0 ? std::vector{near} : std::vector<ErrorCode>{};
        EXPECT_EQ(Codes(CheckCopper(copper, kClearances)), expected) << what;
      }
    }
  }
}

}  // namespace
}  // namespace etchwork::check
