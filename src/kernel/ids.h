// The numbers by which the kernel knows its objects, a type for each family.
#pragma once

#include <compare>

namespace etchwork {

// The default, 0, is "none"; given to a call that creates, it asks for the lowest free number.
template <typename Family>
class Id {
 public:
  constexpr Id() = default;
  constexpr explicit Id(int number) : number_(number) {}

  constexpr int number() const { return number_; }
  constexpr explicit operator bool() const { return number_ != 0; }
  auto operator<=>(const Id&) const = default;

 private:
  int number_ = 0;
};

using ComponentId = Id<struct ComponentFamily>;
using DeviceId = Id<struct DeviceFamily>;
using NetId = Id<struct NetFamily>;
using PageId = Id<struct PageFamily>;
using SchematicComponentId = Id<struct SchematicComponentFamily>;
using SlotId = Id<struct SlotFamily>;
using SymbolId = Id<struct SymbolFamily>;
using TextHandle = Id<struct TextFamily>;
using TraceId = Id<struct TraceFamily>;
using ViaId = Id<struct ViaFamily>;
using WorkListId = Id<struct WorkListFamily>;

// A pin of a component. Pin k is pad k of its symbol, counted from 1.
struct PinId {
  ComponentId component;
  int number = 0;

  auto operator<=>(const PinId&) const = default;
};

// As the position of a new point, node, pad or element: behind the last.
inline constexpr int kAppend = -1;

}  // namespace etchwork
