/*
 * Keeps the start values of the numbered system strings and serves the two calls that read and
 * replace them. A read also tells which module block belongs to the string. The strings live in
 * the kernel state, so what one program sets, the next one reads.
 */
#include "host/services/system_strings.h"

#include "host/services/services.h"
#include "kernel/codes/parameters.h"

namespace etchwork::host {

// Entries that are not named here start out empty.
SystemStrings::SystemStrings() {
  SystemStrings& texts = *this;
  texts[SystemString::kTitle] = "PCB DESIGN SUITE";
  texts[SystemString::kPlotDriver] = "HPGL";
  texts[SystemString::kPrinterDriver] = "MATRIX";
  texts[SystemString::kSymbolDirectory] = "C:\\LIB\\";
  texts[SystemString::kDataDirectory] = "C:\\DATA\\";
  texts[SystemString::kDeviceDirectory] = "C:\\LIB\\";
  texts[SystemString::kProgramDirectory] = "C:\\";
}

// Guards the index operators, which do not check their argument; ask this before using a number
// that came from a program.
bool SystemStrings::Exists(SystemString which) {
  return which >= SystemString::kTitle && which <= SystemString::kProgramDirectory;
}

ModuleBlock SystemStrings::BlockOf(SystemString which) {
  switch (which) {
    case SystemString::kPlotDriver:
      return ModuleBlock::kPlotDriver;
    case SystemString::kOutputDevice:
      return ModuleBlock::kOutputDevice;
    case SystemString::kUtilityModule:
      return ModuleBlock::kUtilityModule;
    case SystemString::kPrinterDriver:
      return ModuleBlock::kPrinterDriver;
    default:
      return ModuleBlock::kNone;
  }
}

bool ServeSystemString(KernelState& state, Call& call) {
  const auto code = call.Take<SystemStringCode>();
  const auto which = call.Take<SystemString>();
  const bool exists = SystemStrings::Exists(which);

  switch (code) {
    case SystemStringCode::kGetSystemString:
      call.text = exists ? state.system_strings[which] : "";
      // Filled in even if the string does not exist; a string without a module gives the number of
      // kNone.
      call.event.x = static_cast<Word>(SystemStrings::BlockOf(which));
      return exists;
    case SystemStringCode::kSetSystemString:
      // A number out of range must not reach the array, so the new text is dropped and the call
      // gives false.
      if (exists) state.system_strings[which] = call.text;
      return exists;
  }
  return false;
}

}  // namespace etchwork::host
