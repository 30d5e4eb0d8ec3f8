/*
 * Hands one Binding to every family of calls and keeps a reference to it, so the binding must
 * outlive the Kernel.
 */
#include "kernel/kernel.h"

namespace etchwork {

Kernel::Kernel(Binding& binding)
    : ComponentCalls(binding),
      DeviceCalls(binding),
      DisplayCalls(binding),
      DriverCalls(binding),
      MenuCalls(binding),
      NetCalls(binding),
      PageCalls(binding),
      ParameterCalls(binding),
      SchematicComponentCalls(binding),
      SlotCalls(binding),
      SymbolCalls(binding),
      TextCalls(binding),
      TraceCalls(binding),
      ViaCalls(binding),
      attached_(binding) {}

}  // namespace etchwork
