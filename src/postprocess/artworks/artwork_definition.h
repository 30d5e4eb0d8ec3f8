// An artwork is the film of one layer. It is defined by a component on the job page that bears the
// layer's id as its name. All of these need the job page to be the current one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "postprocess/frame/inches.h"

namespace etchwork::postprocess {

struct ArtworkDefinition {
  ComponentId component;
  Layer layer{};
  Inches position;  // On the sheet.
  bool airgap = false;

  // One that found no room on the sheet is parked to the left of it.
  bool IsParked() const { return position.x < 0; }
};

// "#C.P" to "#S.P".
std::string ArtworkId(Layer layer);
std::optional<Layer> FindArtworkLayer(std::string_view name);

// In the order of their creation.
std::vector<ArtworkDefinition> ReadArtworks(Kernel& kernel);
std::optional<ArtworkDefinition> FindArtwork(Kernel& kernel, Layer layer);

// A standard artwork at the sheet's corner. Nothing when there is no room for another component.
std::optional<ArtworkDefinition> CreateArtwork(Kernel& kernel, Layer layer);
void DeleteArtwork(Kernel& kernel, ComponentId artwork);

// `on_page` only shows where it is; what is plotted goes by `position`.
void MoveArtwork(Kernel& kernel, ComponentId artwork, Point on_page, Inches position);
void SetAirgapMode(Kernel& kernel, ComponentId artwork, bool airgap);

// Where a caption begins that is to stand just inside the artwork's frame: mirror writing runs to
// the left.
inline constexpr int kCaptionMargin = 25;
inline constexpr int kCaptionSize = 1;
int CaptionStart(Kernel& kernel, Layer layer, std::string_view caption);

}  // namespace etchwork::postprocess
