/*
 * Sets up a router session on a test board and turns kernel state into text, counts and verdicts.
 * A journey first gets its program name and an outline; tests then add nets and play scripts, and
 * read back traces, status cells and the board judge's findings. The soundness checks compare the
 * judge's open connections with the router's own count.
 */
#include "router/router_journey.h"

#include <utility>

#include "platform/text.h"

namespace etchwork::router {
namespace {

SuiteSetup InRouter(SuiteSetup setup) {
  setup.program = "KESTRUN";
  return setup;
}

std::string PointText(const TracePoint& point) {
  const std::string place = std::to_string(point.at.x) + "," + std::to_string(point.at.y);
  if (point.kind == PointKind::kBend) return place;
  return (point.kind == PointKind::kPin ? "pin " : "via ") + place;
}

}  // namespace

RouterJourney::RouterJourney(SuiteSetup setup) : Journey(InRouter(std::move(setup))) {
  // The default applies only if the setup brought no outline.
  if (!kernel().GetBoardOutline()) board.SetOutline(Box{{-500, -700}, {1500, 700}});
}

// A layer is named where it changes.
std::vector<std::string> RouterJourney::Traces(NetId net) {
  std::vector<std::string> texts;
  for (const Trace& trace : kernel().NetTraces(net)) {
    std::string text;
    Layer layer{};
    for (const auto& [from, to] : kernel().TraceSegments(trace.id)) {
      if (text.empty()) text = PointText(from);
      // The exchange stores the new layer before the comparison, so the name chosen below is that
      // of the leg being added.
      if (std::exchange(layer, from.layer) != from.layer) {
        text += layer == kTop ? " top" : layer == kBottom ? " bottom" : " middle";
      }
      text += " > " + PointText(to);
    }
    texts.push_back(text);
  }
  return texts;
}

std::string RouterJourney::Status(int item) { return TrimmedLeft(kernel().GetCaption({5, item})); }

int RouterJourney::Unrouted() { return std::stoi(Status(9)); }

testing::AssertionResult RouterJourney::IsSound() {
  const Verdict verdict = JudgeBoard(kernel());
  if (!verdict.faults.empty()) {
    return testing::AssertionFailure() << testing::PrintToString(verdict.faults);
  }
  // Fewer open connections than the menu counts still pass; only more is a failure.
  if (verdict.open_connections > Unrouted()) {
    return testing::AssertionFailure()
           << verdict.open_connections << " connections are open, not " << Unrouted();
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult RouterJourney::IsSoundAndComplete() {
  if (Unrouted() > 0) return testing::AssertionFailure() << Unrouted() << " are unrouted";
  return IsSound();
}

void RouterJourney::SetTableSize(std::string_view key, int size) {
  constexpr std::string_view kPath = "C:\\KESTRAVO.PRF";
  Write(kPath, std::string(key) + " " + std::to_string(size) + "\r\n" + Read(kPath));
}

void RouterJourney::LeaveRoomForPoints(int count) {
  constexpr int kTableSize = 1000;
  SetTableSize("BEND", kTableSize);

  std::vector<Corner> zigzag;
  // With a count of 3, x runs from 1 to 996, which fills 996 of the 1000 points. The y values
  // alternate between 601 and 600, so no corner lies on a straight line between its neighbours.
  for (int x = 1; x < kTableSize - count; ++x) zigzag.push_back({{x, 600 + x % 2}});
  board.AddTrace({}, zigzag);
}

}  // namespace etchwork::router
