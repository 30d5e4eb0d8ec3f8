// Components: symbols placed on a page, with a name, a device and a list of values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kernel/binding.h"
#include "kernel/pads.h"
#include "kernel/texts.h"
#include "kernel/walk.h"

namespace etchwork {

inline constexpr int kComponentShown = 1;
inline constexpr int kComponentHasOwnSymbol = 2;
inline constexpr int kComponentNameVisible = 4;
inline constexpr int kComponentLocked = 8;  // Only the programs honour it.

// A value piece is four characters of a text, or one packed real.
inline constexpr int kValuePieceLength = 4;

struct Component {
  ComponentId id;
  std::string name;  // Not padded.
  SymbolId symbol;
  DeviceId device;
  PageId page;
  int flags = 0;
  int value_count = 0;
  ComponentId next;  // From a walk step: the cursor for the following one.
};

// With the two things that the same call tells besides.
struct ComponentPlacement : Placement {
  int style = 0;
  int flags = 0;
};

// Where and how the name is written, in the component's own frame.
struct NameLabel {
  Point offset;
  TextStyle style;

  bool operator==(const NameLabel&) const = default;
};

struct PinHit {
  PinId pin;
  Point at;
  std::string component_name;
  int component_flags = 0;
};

struct NameHit {
  ComponentId component;
  std::string name;
  int flags = 0;
  NameLabel label;
  ComponentId next;
};

struct ComponentCount {
  int count = 0;
  int usage = 0;  // Tenths of a percent.
};

enum class PageScope { kCurrentPage, kAnyPage };

// Components are walked in the order of their creation. A cursor is none to start, and then the
// `next` of the step before; such a walk stays on its page when another is selected.
class ComponentCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  std::optional<ComponentId> CreateComponent(std::string_view name, ComponentId id = {});
  bool DeleteComponent(ComponentId component);  // Its link, nodes and trace points stay.
  bool RenameComponent(ComponentId component, std::string_view name);
  bool SetComponentSymbol(ComponentId component, SymbolId symbol);
  bool SetComponentDevice(ComponentId component, DeviceId device);
  bool SetComponentFlags(ComponentId component, FlagChange change);
  void SetAllComponentFlags(FlagChange change);  // On every page.

  std::optional<Component> GetComponent(ComponentId component);
  std::optional<Component> FindComponent(std::string_view name,
                                         PageScope scope = PageScope::kCurrentPage);
  std::optional<Component> NextComponentId(ComponentId cursor);
  std::optional<Component> NextFlaggedComponent(ComponentId cursor, FlagTest test);
  std::optional<Component> NextSymbolUser(ComponentId cursor, SymbolId symbol);
  std::optional<Component> NextDeviceUser(ComponentId cursor, DeviceId device);
  Walk<Component> Components(FlagTest test = {});  // Of the current page.
  Walk<Component> SymbolUsers(SymbolId symbol);    // Of all pages.
  Walk<Component> DeviceUsers(DeviceId device);
  ComponentCount CountComponents();

  // The lowest number from `start` on that gives an unused name of at most eight characters.
  std::optional<int> FreeComponentNumber(std::string_view prefix, int start);

  bool MoveComponent(ComponentId component, Point origin);

  // Takes all of the placement but its origin.
  bool SetComponentOrientation(ComponentId component, const Placement& orientation,
                               std::optional<int> style = {});
  std::optional<ComponentPlacement> GetComponentPlacement(ComponentId component);
  std::optional<Point> ToComponentFrame(ComponentId component, Point on_page);
  std::optional<Point> FromComponentFrame(ComponentId component, Point in_symbol);

  // Around the pads, and around the body. An empty one is replaced by the other, or by the origin.
  std::optional<Box> GetComponentBox1(ComponentId component);
  std::optional<Box> GetComponentBox2(ComponentId component);

  // Pins come as the board sees them: placed, sizes and shapes exchanged on a mirrored component.
  std::optional<PadRecord> GetComponentPin(PinId pin);
  Walk<PadRecord> ComponentPins(ComponentId component);
  std::optional<PadRecord> NextPinInWindow(PinId from, const PickWindow& window);  // By its size.

  // By the pin's centre: the nearest hit, or the first from that pin on (go on with number + 1).
  std::optional<PinHit> PickComponent(const PickWindow& window);
  std::optional<PinHit> NextPinAt(const PickWindow& window, PinId from = {});

  std::optional<NameLabel> GetNameLabel(ComponentId component);
  bool MoveComponentName(ComponentId component, Point offset);
  bool SetNameStyle(ComponentId component, const TextStyle& style);
  std::optional<NameHit> PickComponentName(const PickWindow& window, ComponentId cursor = {});

  // Pieces are numbered from 1.
  bool AddComponentValue(ComponentId component, std::string_view piece, int position = kAppend);
  bool SetComponentValue(ComponentId component, int position, std::string_view piece);
  bool DeleteComponentValue(ComponentId component, int position);
  std::optional<std::string> GetComponentValue(ComponentId component, int position);
  std::string ComponentValueText(ComponentId component);  // All its pieces, joined.

  bool RedrawComponent(ComponentId component);
  bool DrawComponentName(ComponentId component);
};

}  // namespace etchwork
