/*
 * Answers searches by walking the components from the id that the call passes, where a null id
 * means the first. Cursor holds the place in the store, and the walks for flags, users and names
 * give one match with the id to go on from, so that a caller gets further matches by passing
 * `next` back. Pin searches go by component and pin number instead. The one for the nearest pin
 * runs through all hits itself and gives no place to go on from.
 */
#include "host/services/component_searches.h"

#include "host/board/pins.h"
#include "host/scene/extents.h"
#include "host/services/drawing.h"
#include "kernel/plane.h"
#include "kernel/result_fields.h"

namespace etchwork::host {
namespace {

using enum ComponentCode;

// Distinct from a null id, which as a cursor would start the walk again from the first component.
constexpr int kNoneLeft = -1;

// Goes through the components in order, from the one that a call's cursor names.
class Cursor {
 public:
  Cursor(const Database& database, PageScope scope, ComponentId from)
      : components_(database.components), scope_(scope) {
    if (from) {
      // If Find gives null the walk is at its end at once; it does not fall back to the first
      // component.
      at_ = components_.Find(from);
    } else {
      at_ = OnOnePage() ? components_.FirstOnPage(database.pages.current()) : components_.First();
    }
  }

  const StoredComponent* at() const { return at_; }
  int number() const { return at_ ? at_->id.number() : kNoneLeft; }

  // Gives the next component that is wanted, and stops behind it.
  template <typename Wanted>
  const StoredComponent* Seek(const Wanted& wanted) {
    while (const StoredComponent* component = at_) {
      // Moves on before the test, so that after a match the cursor already stands behind it.
      at_ = OnOnePage() ? components_.AfterOnPage(*component) : components_.After(*component);
      if (wanted(*component)) return component;
    }
    return nullptr;
  }

 private:
  bool OnOnePage() const { return scope_ == PageScope::kCurrentPage; }

  const ComponentStore& components_;
  PageScope scope_;
  const StoredComponent* at_;
};

// Takes the cursor by value: Seek moves this copy, and number() then reads where the copy stopped.
template <typename Wanted>
bool GiveWalkStep(Cursor cursor, Call& call, const Wanted& wanted) {
  const StoredComponent* component = cursor.Seek(wanted);
  if (!component) return false;
  PutComponent(*component, call);
  // This is the next component in the walk, not the next match. It may fail the test, and the
  // following call then passes over it. After the last component it is -1.
  call.record.next = call.record.field12 = cursor.number();
  return true;
}

// NextComponentId passes no test, and the one that is left out holds for all.
bool GiveNextFlagged(const Database& database, Call& call) {
  const Cursor cursor(database, PageScope::kCurrentPage, call.Take<ComponentId>());
  const FlagTest test = call.TakeFlagTest();
  return GiveWalkStep(cursor, call, [&](const auto& part) { return test.Matches(part.flags); });
}

template <typename UsedId>
bool GiveNextUser(const Database& database, Call& call, UsedId StoredComponent::*field) {
  const Cursor cursor(database, PageScope::kAnyPage, call.Take<ComponentId>());
  const auto used = call.Take<UsedId>();
  // A null id matches the components whose field is null as well.
  return GiveWalkStep(cursor, call, [&](const auto& part) { return part.*field == used; });
}

bool FindByName(const Database& database, Call& call) {
  const PageScope scope = call.TakeSwitch() ? PageScope::kAnyPage : PageScope::kCurrentPage;
  const auto* component = database.components.FindName(call.text, database.pages.current(), scope);
  if (component) PutComponent(*component, call);
  return component != nullptr;
}

void PutIdentity(const StoredComponent& component, Call& call) {
  call.record.id = component.id.number();
  call.record.flags = component.flags;
  // The text buffer is also an input. FindByName must have finished with the wanted name before
  // the name found replaces it here.
  call.text = component.name;
}

void PutPinHit(const FoundPinCentre& hit, Call& call) {
  PutIdentity(*hit.component, call);
  PutResultPoint(call.record, hit.at);
  call.record.field3 = hit.number;
}

// The place of a pin search: a component and the first pin number to try in it. Each hit moves
// both, so repeated calls of NextHit go through the hits one by one. After pin 3 of a component,
// the search goes on with pin 4 of that same component.
struct PinSearch {
  const Database& database;
  const StoredComponent* component;
  int first_pin;
  PickWindow window;

  std::optional<FoundPinCentre> NextHit() {
    const auto hit = NextPinCentreIn(window.AsBox(), database.symbols, database.components,
                                     component, first_pin);
    if (hit) {
      component = hit->component;
      first_pin = hit->number + 1;
    }
    return hit;
  }
};

PinSearch TakePinSearch(const Database& database, Call& call) {
  const Cursor cursor(database, PageScope::kCurrentPage, call.Take<ComponentId>());
  // The braces fix the order, pin number before window. The cursor has taken the component id in a
  // statement of its own, ahead of both.
  return {database, cursor.at(), call.TakeNumber(), call.TakeWindow()};
}

bool GiveFirstPin(PinSearch search, Call& call) {
  const std::optional<FoundPinCentre> hit = search.NextHit();
  if (!hit) return false;
  PutPinHit(*hit, call);
  call.record.next = hit->component->id.number();
  // The caller passes both values back to continue: a hit on pin 3 gives the same component and 4.
  // That pin number may lie behind the component's last pin.
  call.record.next_index = hit->number + 1;
  return true;
}

bool GiveNearestPin(PinSearch search, Call& call) {
  const Point centre = search.window.centre;
  std::optional<FoundPinCentre> nearest;
  while (const std::optional<FoundPinCentre> hit = search.NextHit()) {
    // Squared distances order the hits as distances would. The strict comparison keeps the earlier
    // hit when two are equally near.
    if (!nearest || SquaredDistance(hit->at, centre) < SquaredDistance(nearest->at, centre)) {
      nearest = hit;
    }
  }
  if (nearest) PutPinHit(*nearest, call);
  return nearest.has_value();
}

bool PickName(const KernelState& state, Call& call) {
  Cursor cursor(state.database, PageScope::kCurrentPage, call.Take<ComponentId>());
  const Box window = call.TakeWindow().AsBox();
  const DrawingStyle style = CurrentStyle(state);
  const StoredComponent* component = cursor.Seek([&](const StoredComponent& candidate) {
    // A component without a visible name is passed over, whatever the window. The rest are tested
    // with the current drawing style.
    const std::optional<SymbolElement> name = VisibleName(candidate);
    return name && MeetsWindow(*name, window, style);
  });
  if (!component) return false;

  PutIdentity(*component, call);
  PutNameLabel(component->label, call);
  call.record.next = cursor.number();
  return true;
}

}  // namespace

// The outer optional tells whether the code is a search at all, the inner value whether the search
// found something. A search without a hit must therefore give false, not nothing, or
// ServeComponentOp would try the code again with its arguments already taken.
std::optional<bool> ServeComponentSearch(ComponentCode code, const KernelState& state, Call& call) {
  const Database& database = state.database;
  switch (code) {
    case kComponentOp19:
      return GiveFirstPin(TakePinSearch(database, call), call);
    case kComponentOp20:
      return FindByName(database, call);
    case kComponentOp21:
      return GiveNextUser(database, call, &StoredComponent::symbol);
    case kComponentOp22:
      return GiveNextUser(database, call, &StoredComponent::device);
    case kPickComponent:
      return GiveNearestPin(TakePinSearch(database, call), call);
    case kComponentOp25:
      return PickName(state, call);
    case kComponentOp27:
    case kNextComponentId:
      return GiveNextFlagged(database, call);
    default:
      return std::nullopt;
  }
}

void PutComponent(const StoredComponent& component, Call& call) {
  PutIdentity(component, call);
  call.record.field1 = component.symbol.number();
  call.record.field2 = component.device.number();
  call.record.field3 = component.page.number();
  call.record.field7 = std::ssize(component.name);
  call.record.field11 = std::ssize(component.values);
}

void PutNameLabel(const NameLabel& label, Call& call) {
  PutResultPoint(call.record, label.offset);
  PutResultTextStyle(call.record, label.style);
}

}  // namespace etchwork::host
