/*
 * Keeps the settings of the check on a board page of their own, as a plain row of numbers held by
 * one component. Reading and writing use the same walk over the fields, so both agree on which
 * number belongs where. Loading selects that page, reads, and goes back to the board page; a board
 * without a holder gets one with the defaults at once. The rest answers whether points and
 * segments touch the window, and which clearances apply.
 */
#include "check/front_end/check_settings.h"

#include <algorithm>
#include <cstdlib>

#include "modules/component_reals.h"

namespace etchwork::check {
namespace {

constexpr std::string_view kPageName = "@CHECK";
constexpr std::string_view kHolderName = "#CHECKPR";
constexpr int kOrdinaryComponentFlags =
    kComponentShown | kComponentHasOwnSymbol | kComponentNameVisible;

Point Half(Point way) { return {Round(way.x / 2.0), Round(way.y / 2.0)}; }

Point Midway(Point from, Point way) {
  return {Round(from.x + way.x / 2.0), Round(from.y + way.y / 2.0)};
}

// Hands each value to `visit`, in the order in which they are stored.
template <typename Settings, typename Visit>
void ForEachValue(Settings& settings, Visit visit) {
  // This order is the stored format: the window's corner takes 1 and 2, its size 3 and 4, its
  // switch 5, and the first test 6 and 7. A field put in anywhere but at the end would shift the
  // values of boards already saved.
  for (auto* const point : {&settings.window.corner, &settings.window.size}) {
    visit(point->x);
    visit(point->y);
  }
  visit(settings.window.on);
  for (auto* const test : {&settings.pad_pad, &settings.trace_pad, &settings.trace_trace}) {
    visit(test->on);
    visit(test->clearance);
  }
}

// The values come from a board file: those that are missing or wild must do no harm.
CheckSettings ReadSettings(Kernel& kernel, ComponentId holder) {
  CheckSettings settings;
  int position = 0;
  ForEachValue(settings, [&](auto& value) {
    // The position moves on even when a value is missing, so the later ones keep their places and
    // the missing one keeps its default.
    const auto stored = ReadComponentReal(kernel, holder, ++position);
    if (stored) value = SaturatedWord(Round(*stored));
  });

  for (auto* const test : {&settings.pad_pad, &settings.trace_pad, &settings.trace_trace}) {
    // A stored 0 becomes 2, and 5000 becomes 1000.
    test->clearance = std::clamp(test->clearance, kLeastClearance, kGreatestClearance);
  }
  CheckWindow& window = settings.window;
  if (window.size.x < 0 || window.size.y < 0) window.size = {};
  return settings;
}

}  // namespace

Point CheckWindow::Centre() const { return Midway(corner, size); }

bool CheckWindow::PointInWindow(Point point) const {
  return !on || Box{corner, corner + size}.Contains(point);
}

bool CheckWindow::SegmentInWindow(const Segment& segment) const {
  if (segment.from == segment.to) return false;
  if (!on) return true;

  // Two boxes meet when their centres are no further apart, on both axes, than half their sizes
  // together. With a window from x 0 to 500, a segment from 520 to 620 has its centre 320 away,
  // beyond the reach of 50 + 250, and is out.
  const Point apart = Midway(segment.from, segment.to - segment.from) - Centre();
  const Point reach = Half(segment.AsBox().Size()) + Half(size);
  return std::abs(apart.x) <= reach.x && std::abs(apart.y) <= reach.y;
}

Clearances CheckSettings::ClearancesInForce() const {
  const auto in_force = [](const ClearanceTest& test) {
    // A test that is off gives no value, so with all three off the result equals an empty
    // Clearances, by which RunLayerCheck knows that there is nothing to do.
    return test.on ? std::optional(test.clearance) : std::nullopt;
  };
  return {in_force(pad_pad), in_force(trace_pad), in_force(trace_trace)};
}

std::optional<CheckSettings> LoadCheckSettings(Kernel& kernel) {
  if (!kernel.GetPageName(kCheckPage) && !kernel.CreatePage(kCheckPage, kPageName)) {
    return std::nullopt;
  }

  kernel.SelectPage(kCheckPage);
  const auto holder = kernel.FindComponent(kHolderName);
  const CheckSettings settings = holder ? ReadSettings(kernel, holder->id) : CheckSettings{};
  kernel.SelectPage(kBoardPage);

  // This selects the check page anew and returns to the board page by itself.
  if (!holder) SaveCheckSettings(kernel, settings);
  return settings;
}

void SaveCheckSettings(Kernel& kernel, const CheckSettings& settings) {
  // On any other page the deletions would take the board's components.
  if (!kernel.SelectPage(kCheckPage)) return;
  for (const Component& old : kernel.Components()) kernel.DeleteComponent(old.id);

  if (const auto holder = kernel.CreateComponent(kHolderName)) {
    kernel.SetComponentFlags(*holder, ClearBits(kOrdinaryComponentFlags));
    ForEachValue(settings, [&](int value) { WriteComponentReal(kernel, *holder, value); });
  }
  kernel.SelectPage(kBoardPage);
}

}  // namespace etchwork::check
