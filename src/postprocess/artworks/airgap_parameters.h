// How an airgap artwork cuts the copper of other nets out of the plane of its reference net. The
// settings are kept as six texts of a symbol, which the job page shows inside the artwork's frame.
#pragma once

#include <string>

#include "postprocess/artworks/artwork_definition.h"

namespace etchwork::postprocess {

inline constexpr int kLargestAirgap = 50;  // Mils; also the widest thrupass.

// Each setting comes with the text by which the user knows it.
struct AirgapParameters {
  struct Width {
    int mils = 0;
    std::string text;
  };

  struct Switch {
    std::string text;

    bool on() const { return text.starts_with("ON "); }
    void Set(bool on);
  };

  Width airgap{12, "Airgap undef."};
  Width thrupass{16, "Thrupass undef."};  // Of the bridges across a heat relief.
  std::string net_name = "undef.";
  NetId net;
  Switch via_heat_relief{"OFF Via H.R PADs "};
  Switch pad_heat_relief{"OFF Ref H.R PADs "};
  Switch smd_airgap{"OFF Airgap Ref SMD PADs"};
};

// From the first text that is missing, or from a net that is gone, the defaults hold.
AirgapParameters ReadAirgapParameters(Kernel& kernel, ComponentId artwork);

// Fails when the library has no room.
[[nodiscard]] bool WriteAirgapParameters(Kernel& kernel, const ArtworkDefinition& artwork,
                                         const AirgapParameters& parameters);

// In mils; 0 for a standard artwork and on a print layer.
int AirgapOf(Kernel& kernel, const ArtworkDefinition& artwork);

}  // namespace etchwork::postprocess
