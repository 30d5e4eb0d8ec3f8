/*
 * Turns the settings of an airgap artwork into texts of its own symbol and back again. The stored
 * order alone ties a text to its setting, so WriteAirgapParameters must add the texts in the order
 * in which ReadAirgapParameters counts them. The text shown is also the stored value: widths are
 * read from its first characters and switches from its first word.
 */
#include "postprocess/artworks/airgap_parameters.h"

#include <algorithm>

#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::postprocess {
namespace {

// In the order of the symbol's elements.
enum Element { kAirgap, kNet, kThrupass, kViaHeatRelief, kPadHeatRelief, kSmdAirgap };

constexpr int kInchDigits = 4;

// Reads the first four characters as inches, so ".012" gives 12 mils. The number is kept within 0
// to kLargestAirgap, but the text stays as it was found.
AirgapParameters::Width ReadWidth(const std::string& text) {
  const int mils = Round(TextValue(FirstCharacters(text, kInchDigits)) * kMilsPerInch);
  return {std::clamp(mils, 0, kLargestAirgap), text};
}

}  // namespace

// Both words are padded to four characters, so the caption behind them keeps its place however
// often the switch changes.
void AirgapParameters::Switch::Set(bool on) {
  constexpr std::string_view kOn = "ON  ";
  constexpr std::string_view kOff = "OFF ";
  text.replace(0, kOn.size(), on ? kOn : kOff);
}

AirgapParameters ReadAirgapParameters(Kernel& kernel, ComponentId artwork) {
  AirgapParameters parameters;
  int position = 0;
  for (const SymbolElement& element : kernel.SymbolElements(OwnSymbol(artwork))) {
    switch (position++) {
      case kAirgap:
        parameters.airgap = ReadWidth(element.text);
        break;
      case kNet:
        if (const auto net = kernel.FindNet(element.text)) {
          parameters.net = net->id;
          parameters.net_name = element.text;
          break;
        }
        // The airgap has been read by now and is kept; the thrupass and the switches stay at their
        // defaults.
        return parameters;
      case kThrupass:
        parameters.thrupass = ReadWidth(element.text);
        break;
      case kViaHeatRelief:
        parameters.via_heat_relief.text = element.text;
        break;
      case kPadHeatRelief:
        parameters.pad_heat_relief.text = element.text;
        break;
      case kSmdAirgap:
        parameters.smd_airgap.text = element.text;
        break;
    }
  }
  return parameters;
}

bool WriteAirgapParameters(Kernel& kernel, const ArtworkDefinition& artwork,
                           const AirgapParameters& parameters) {
  const SymbolId symbol = OwnSymbol(artwork.component);
  // The old texts go first, so after a failure further on the symbol is gone or has just the texts
  // added so far.
  kernel.DeleteSymbol(symbol);
  if (!kernel.CreateSymbol("", symbol)) return false;

  // The lines count upwards from the one above the artwork's name.
  const std::pair<int, std::string> captions[] = {
      {2, InchAndMillimetreText(parameters.airgap.mils, kInchDigits) + " (Airgap)"},
      {3, parameters.net_name},
      {1, InchAndMillimetreText(parameters.thrupass.mils, kInchDigits) + " (Thrupass)"},
      {4, TrimmedRight(parameters.via_heat_relief.text)},
      {5, TrimmedRight(parameters.pad_heat_relief.text)},
      {6, TrimmedRight(parameters.smd_airgap.text)},
  };
  const int pitch = kCaptionMargin + kernel.MeasureText(0, kCaptionSize, false, kInchDigits).y;
  for (const auto& [line, text] : captions) {
    const Point anchor{CaptionStart(kernel, artwork.layer, text), kCaptionMargin + line * pitch};
    const auto element = SymbolElement::MakeText(anchor, text, artwork.layer, kCaptionSize, 0);
    if (!kernel.AddSymbolElement(symbol, element)) return false;
  }
  return true;
}

int AirgapOf(Kernel& kernel, const ArtworkDefinition& artwork) {
  if (!artwork.airgap || IsPrintLayer(artwork.layer)) return 0;
  return ReadAirgapParameters(kernel, artwork.component).airgap.mils;
}

}  // namespace etchwork::postprocess
