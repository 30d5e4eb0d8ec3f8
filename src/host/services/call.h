// One numbered call as a service sees it: arguments to read in order, and places for the results.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "kernel/flags.h"
#include "kernel/geometry.h"
#include "kernel/ids.h"
#include "kernel/layers.h"
#include "kernel/resident_kernel.h"

namespace etchwork::host {

// The reading counterpart of Arguments. An argument that the caller left out reads as 0. Take them
// in statements of their own or inside braces: C++ gives the arguments of a function no order.
class Call {
 public:
  Call(Service service, std::span<const Word> arguments, EventResult& event, RecordResult& record,
       std::string& text)
      : event(event), record(record), text(text), service_(service), arguments_(arguments) {}

  Service service() const { return service_; }
  std::span<const Word> arguments() const { return arguments_; }
  std::size_t ArgumentsLeft() const { return arguments_.size() - taken_; }

  int TakeNumber() { return taken_ < arguments_.size() ? arguments_[taken_++] : 0; }
  bool TakeSwitch() { return TakeNumber() != 0; }
  Layer TakeLayer() { return LayerOf(TakeNumber()); }
  LayerFilter TakeLayerFilter() { return LayerFilter::FromNumber(TakeNumber()); }
  Point TakePoint() { return {TakeNumber(), TakeNumber()}; }
  PinId TakePin() { return {Take<ComponentId>(), TakeNumber()}; }
  FlagChange TakeFlagChange() { return {TakeNumber(), TakeNumber()}; }
  FlagTest TakeFlagTest() { return {TakeNumber(), TakeNumber()}; }
  PickWindow TakeWindow() { return {TakePoint(), TakePoint()}; }
  Arc TakeArc() { return {TakePoint(), TakeNumber(), TakeNumber(), TakeNumber()}; }

  // An id, or an enumeration such as the call's code.
  template <typename T>
  T Take() {
    return static_cast<T>(TakeNumber());
  }

  int TakeWide() {
    const int low = TakeNumber() & 0xFFFF;
    return TakeNumber() * 0x10000 + low;
  }

  Placement TakePlacement() {
    const Point origin = TakePoint();
    const int size = TakeNumber();
    return {origin, TakeNumber() & 3, TakeSwitch(), size};
  }

  EventResult& event;
  RecordResult& record;
  std::string& text;  // The text buffer.

  // For the few calls whose `Status` is an answer, and not success or failure.
  std::optional<Word> own_status;

 private:
  Service service_;
  std::span<const Word> arguments_;
  std::size_t taken_ = 0;
};

}  // namespace etchwork::host
