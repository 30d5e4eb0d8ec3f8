/*
 * Turns pins and supplies into their texts and back. The drawing keeps pins only as such texts, so
 * formatting and parsing must change together.
 */
#include "library/device_editor/pin_texts.h"

#include "platform/number_text.h"

namespace etchwork::library::tanfel {
namespace {

constexpr int kVisiblePinFlag = 64;
constexpr std::size_t kSupplyLettersLength = 2;

}  // namespace

GroupPin GroupPin::From(const DevicePin& pin) {
  return {pin.pad, pin.swap_level,
          pin.flags & kVisiblePinFlag ? PinMark::kVisible : PinMark::kInvisible};
}

DevicePin GroupPin::AsDevicePin() const {
  return {.pad = pad,
          .flags = mark == PinMark::kVisible ? kVisiblePinFlag : 0,
          .swap_level = swap_level};
}

std::string FormatPinText(const GroupPin& pin) {
  return std::to_string(pin.pad) + ":" + NumberText(pin.swap_level) +
         (pin.mark == PinMark::kVisible ? "(v)" : "(i)");
}

std::optional<GroupPin> ParsePinText(std::string_view text) {
  const std::size_t colon = text.find(':');
  // No colon, or nothing before it, means that there is no pad to read.
  if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
  // "14:-1(v)" gives pad 14 from its start and level -1 from behind the colon. Any ending but
  // "(v)" reads as invisible.
  return GroupPin{Round(TextValue(text)), Round(TextValue(text.substr(colon + 1))),
                  text.ends_with("(v)") ? PinMark::kVisible : PinMark::kInvisible};
}

std::string FormatSupplyText(int supply) {
  const std::string number = std::to_string(supply);
  // Supply 0 is the only one spelled with GN; 3 gives "VC3:SPL3".
  return (supply == 0 ? "GN" : "VC") + number + ":SPL" + number;
}

int ParseSupplyText(std::string_view text) {
  // Too short a text reads as supply 0. The test also keeps substr from throwing.
  if (text.size() < kSupplyLettersLength) return 0;
  return Round(TextValue(text.substr(kSupplyLettersLength)));
}

}  // namespace etchwork::library::tanfel
