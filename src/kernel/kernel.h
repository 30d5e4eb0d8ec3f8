// The resident kernel as the programs use it: one typed call for each of its codes.
#pragma once

#include <utility>

#include "kernel/binding.h"
#include "kernel/components.h"
#include "kernel/devices.h"
#include "kernel/display.h"
#include "kernel/drivers.h"
#include "kernel/menus.h"
#include "kernel/nets.h"
#include "kernel/pages.h"
#include "kernel/parameters.h"
#include "kernel/schematic_components.h"
#include "kernel/slots.h"
#include "kernel/symbols.h"
#include "kernel/texts.h"
#include "kernel/traces.h"
#include "kernel/vias.h"
#include "platform/keyboard.h"

namespace etchwork {

// A call that reads gives a record, or nothing when the object is absent. A call that changes
// something gives false, and changes nothing, when the object is absent or there is no room.
class Kernel : public ComponentCalls,
               public DeviceCalls,
               public DisplayCalls,
               public DriverCalls,
               public MenuCalls,
               public NetCalls,
               public PageCalls,
               public ParameterCalls,
               public SchematicComponentCalls,
               public SlotCalls,
               public SymbolCalls,
               public TextCalls,
               public TraceCalls,
               public ViaCalls {
 public:
  explicit Kernel(Binding& binding);

  // The registered FunctionKey variable. The program's traps set it, and it clears it after use.
  FunctionKey function_key() const { return static_cast<FunctionKey>(attached_.function_key()); }
  void set_function_key(FunctionKey key) { attached_.function_key() = static_cast<Word>(key); }
  FunctionKey TakeFunctionKey() {
    return static_cast<FunctionKey>(std::exchange(attached_.function_key(), kNoFunctionKey));
  }

  // For the families of calls that only one program makes, to a module of its own.
  Binding& binding() { return attached_; }

 private:
  Binding& attached_;
};

}  // namespace etchwork
