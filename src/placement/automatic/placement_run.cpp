/*
 * Drives one run from the hand-over to the closing message. The waiting parts are listed, then the
 * fixed components are registered where they stand, or, if there are none, a first one is placed.
 * After that a loop picks the part with most nets in common with the placed ones, asks the floor
 * plan for a place and puts it there. Registration ties the steps together: it takes the part off
 * the waiting list and sets the flags from which the next choice and the wiring are worked out.
 */
#include "placement/automatic/placement_run.h"

#include <algorithm>
#include <string>
#include <utility>

#include "placement/automatic/floor_plan.h"
#include "placement/components.h"

namespace etchwork::placement {
namespace {

constexpr std::string_view kNoComponents = "No components to place ...";
constexpr std::string_view kCompleted = "Placement is completed ...";
constexpr std::string_view kIllegalMode = "Illegal grid number ...";
constexpr std::string_view kNoMorePlace = "No more place ...";
constexpr std::string_view kTerminated = "Process is terminated ...";

class PlacementRun {
 public:
  PlacementRun(Console& console, HandOver job, const Method& method)
      : console_(console), job_(std::move(job)), method_(method) {}

  // Gives the closing message.
  std::string_view Run();

 private:
  void ListParts();
  bool RegisterFixed();
  bool PlaceFirst();
  std::string_view PlaceTheRest();
  ComponentId NextComponent() const;
  bool Put(ComponentId component, const std::optional<Placement>& place);
  void RegisterPlaced(ComponentId component);
  void ShowCounter();

  // The initializers below read members declared before them: flags_ refers into this object's own
  // job_, and plan_ is built from three earlier members. So the order of declaration matters, and
  // the flags_ of a copy would still refer to the original's job_.
  Console& console_;
  Kernel& kernel_ = console_.kernel();
  HandOver job_;
  ComponentFlagTable& flags_ = job_.flags;
  const Method& method_;
  FloorPlan plan_{kernel_, job_, method_};
  std::vector<Part> waiting_;  // In ascending order.
};

std::string_view PlacementRun::Run() {
  if (flags_.component_count() == 0) return kNoComponents;

  ListParts();
  if (waiting_.empty()) return method_.no_first_message;

  ShowCounter();
  if (!RegisterFixed() && !PlaceFirst()) return kNoMorePlace;

  ShowCounter();
  // Keys pressed up to here would otherwise stop the run at its first poll.
  console_.keyboard().FlushKeys();
  return PlaceTheRest();
}

// The hand-over may be older than the board, and name components that are gone.
void PlacementRun::ListParts() {
  for (int number = 1; number <= kHighestNumber; ++number) {
    const ComponentId id(number);
    // Cleared for absent components too, so that no mark in the hand-over counts as a placement of
    // this run.
    flags_.Change(id, ClearBits(kPlacedThisRun));
    if (flags_.Has(id, kPresent) && kernel_.GetComponent(id)) {
      waiting_.push_back({id, PinCount(kernel_, id), method_.nets_of(id)});
    }
  }
}

bool PlacementRun::RegisterFixed() {
  // The ids are gathered first because RegisterPlaced erases from waiting_, which would upset a
  // loop over it.
  std::vector<ComponentId> fixed;
  for (const Part& part : waiting_) {
    if (flags_.Has(part.id, kFixed)) fixed.push_back(part.id);
  }
  for (const ComponentId component : fixed) RegisterPlaced(component);
  return !fixed.empty();
}

bool PlacementRun::PlaceFirst() {
  const ComponentId first = method_.choose_first(waiting_);
  return flags_.Mode(first) != PlacementMode::kIllegal && Put(first, plan_.FindFirstPlace(first));
}

std::string_view PlacementRun::PlaceTheRest() {
  while (!waiting_.empty()) {
    // Polled once per component; what has been placed by then stays where it was put.
    if (console_.keyboard().ReadKey()) return kTerminated;

    const ComponentId component = NextComponent();
    const Wiring wiring = CollectNets(kernel_, flags_, component);
    if (flags_.Mode(component) == PlacementMode::kIllegal) {
      return wiring.empty() ? kNoMorePlace : kIllegalMode;
    }

    const auto place = wiring.empty() ? plan_.FindUnconnectedPlace(component)
                                      : plan_.FindConnectedPlace(component, wiring);
    if (!Put(component, place)) return kNoMorePlace;
    ShowCounter();
  }
  return kCompleted;
}

// Of equals, the one with the highest number.
ComponentId PlacementRun::NextComponent() const {
  const auto has_placed_pin = [this](NetId net) { return flags_.Has(net, kNetHasPlacedPin); };

  ComponentId best;
  std::ptrdiff_t best_score = 0;
  for (const Part& part : waiting_) {
    // A part's score cannot exceed its number of nets: with 3 as the best so far, a part of 2 nets
    // is passed over without counting.
    if (std::ssize(part.nets) < best_score) continue;

    const std::ptrdiff_t score = std::ranges::count_if(part.nets, has_placed_pin);
    // A score of 0 is enough at the start, so a list that is not empty yields a choice even if no
    // net is shared.
    if (score >= best_score) {
      best = part.id;
      best_score = score;
    }
  }
  return best;
}

bool PlacementRun::Put(ComponentId component, const std::optional<Placement>& place) {
  if (!place) return false;

  kernel_.SetComponentOrientation(component, *place);
  kernel_.MoveComponent(component, place->origin);
  RegisterPlaced(component);
  return true;
}

void PlacementRun::RegisterPlaced(ComponentId component) {
  plan_.Occupy(component);
  kernel_.Redraw(Pen::kDraw);
  kernel_.RedrawComponent(component);

  // The component must still be waiting, as the iterator is used unchecked. The nets are read
  // before the erase, which invalidates it.
  const auto part = std::ranges::find(waiting_, component, &Part::id);
  flags_.Change(component, SetBits(kPlacedThisRun));
  for (const NetId net : part->nets) flags_.Change(net, SetBits(kNetHasPlacedPin));
  waiting_.erase(part);
}

void PlacementRun::ShowCounter() {
  console_.ShowMessage("Components to place " + std::to_string(waiting_.size()));
}

}  // namespace

void RunPlacement(Console& console, HandOver job, const Method& method) {
  console.ShowMessage(PlacementRun(console, std::move(job), method).Run());
}

}  // namespace etchwork::placement
