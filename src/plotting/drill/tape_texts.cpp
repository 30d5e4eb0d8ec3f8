/*
 * Packs a text four characters to a slot element and unpacks it again, with a zero code as its
 * end.
 */
#include "plotting/drill/tape_texts.h"

namespace etchwork::plotting {

std::string ReadTapeText(Kernel& kernel, SlotId slot) {
  std::string text;
  for (const SlotElement& element : kernel.SlotElements(slot)) {
    for (const int code : {element.a, element.b, element.c, element.d}) {
      if (code == 0) return text;
      text += static_cast<char>(code);
    }
  }
  return text;
}

void WriteTapeText(Kernel& kernel, SlotId slot, std::string_view text) {
  const auto code = [&](std::size_t index) -> int {
    return index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
  };

  kernel.CreateSlot(slot, "");
  // With <= a text whose length is a multiple of four gets one more element, all zeros: "ABCD"
  // takes two, an empty text one.
  for (std::size_t at = 0; at <= text.size(); at += 4) {
    kernel.PutSlotElement(slot, {0, code(at), code(at + 1), code(at + 2), code(at + 3)});
  }
}

}  // namespace etchwork::plotting
