// What all component commands work with, and the ways in which they pick and wait.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "editing/components/component_menus.h"
#include "editing/components/settings.h"
#include "modules/layout_module.h"
#include "modules/library_search.h"

namespace etchwork::editing::components {

// A component, and the pin by which it was picked.
struct Pick {
  Component component;
  PinId pin;
  Point at;
};

// A wait inside a command. Meanwhile the view can be changed.
struct Wait {
  int menu = 0;                       // Up only for the length of the wait.
  std::function<void(Point)> follow;  // Runs after every poll, with the overlay pen.
  bool on_grid = false;
  bool characters_cancel = false;
};

// What ended it: a click or a menu item (then `ready`), a function key, or the user's giving up.
struct Input : Event {
  FunctionKey key = kNoFunctionKey;
  bool cancelled = false;
};

class ComponentEditor {
 public:
  explicit ComponentEditor(Frame& program_frame);

  Input Await(const Wait& wait);
  PickWindow WindowAt(Point cursor) { return module.cursor().view().WindowAt(cursor); }

  // Shows the component line. A miss cancels the command.
  std::optional<Pick> PickAt(Point cursor);

  // The same for a click that is still to come, and that the user may refuse with F10.
  std::optional<Pick> AwaitPick(std::string_view prompt, const std::function<void()>& show = {});

  void ShowComponentLine(PinId pin);
  void Complete() { dialogue.WarnMessage("COMPLETED"); }

  Frame& frame;
  Kernel& kernel;
  Dialogue& dialogue;
  LayoutModule module;
  Libraries libraries;
  PlacementSettings placement;
  RenameSettings rename;
  RenumberSettings renumber;
};

// Without padding.
std::string SymbolNameOf(Kernel& kernel, const Component& component);
std::optional<std::string> DeviceNameOf(Kernel& kernel, const Component& component);

// Its device, or the mark and its symbol.
std::string ReferenceOf(Kernel& kernel, const Component& component);

// The name in what the user typed; empty when there is none.
std::string NameIn(const Answer& answer);

}  // namespace etchwork::editing::components
