// How a generic plot file is to be printed.
#pragma once

#include <string_view>

namespace etchwork::plotting::printing {

// The numbers are those of the batch lists. All but the last give line drawings.
enum class PrintMode { kSinglePage = 1, kDoublePage = 2, kScaled = 3, kArtwork = 4 };

inline constexpr double kDefaultPrintScale = 2;

// For the airgap and the thrupass.
constexpr bool IsGapSize(int mils) { return mils >= 1 && mils <= 50; }

struct PrintStyle {
  PrintMode mode = PrintMode::kSinglePage;
  double scale = kDefaultPrintScale;
  bool airgap_artwork = false;

  // Whether the vias and the pads of the reference net get heat relief.
  bool via_relief = true;
  bool pad_relief = true;

  int airgap = 12;  // Mils.
  int thrupass = 16;

  bool IsAirgapArtwork() const { return mode == PrintMode::kArtwork && airgap_artwork; }

  std::string_view Name() const {
    constexpr std::string_view kNames[] = {"Single Page", "Double Page", "Scaled", "Artwork"};
    return IsAirgapArtwork() ? "Artwork (AirGap)" : kNames[static_cast<int>(mode) - 1];
  }
};

}  // namespace etchwork::plotting::printing
