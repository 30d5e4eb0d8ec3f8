// The pin and supply texts that the device editor reads back from its fields.

#include "fuzz/harness.h"
#include "library/device_editor/pin_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  const std::string_view text = fuzzing::Bytes(data, size);
  if (const auto pin = library::tanfel::ParsePinText(text)) {
    static_cast<void>(library::tanfel::FormatPinText(*pin));
  }
  static_cast<void>(library::tanfel::ParseSupplyText(text));
  return 0;
}
