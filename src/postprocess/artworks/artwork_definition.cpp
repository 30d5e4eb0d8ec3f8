/*
 * Stores artworks as components of the board, so no separate list of them is kept. The name gives
 * the layer, the sheet symbol marks the component as an artwork, two reals hold its position and a
 * flag tells airgap from standard. ReadArtworks rebuilds the definitions from these parts at each
 * call.
 */
#include "postprocess/artworks/artwork_definition.h"

#include "modules/component_reals.h"
#include "platform/text.h"

namespace etchwork::postprocess {
namespace {

// Indexed by LayerNumber, so the order must follow the numbering of the layers. Stored artworks
// are recognised by these names, so a board saved with one name would not be matched by another.
constexpr std::string_view kArtworkIds[kLayerCount] = {
    "#C.P", "#C.M", "#C.L", "#M.10", "#M.9", "#M.8", "#M.7", "#M.6",
    "#M.5", "#M.4", "#M.3", "#M.2",  "#M.1", "#S.L", "#S.M", "#S.P"};

constexpr int kXValue = 1;
constexpr int kYValue = 2;

// The airgap parameters are the artwork's own symbol, and so are shown with it.
constexpr int kAirgapFlag = kComponentHasOwnSymbol;

}  // namespace

std::string ArtworkId(Layer layer) { return std::string(kArtworkIds[LayerNumber(layer)]); }

std::optional<Layer> FindArtworkLayer(std::string_view name) {
  for (const Layer layer : kAllLayers) {
    if (ArtworkId(layer) == CutAtBlank(name)) return layer;
  }
  return std::nullopt;
}

std::vector<ArtworkDefinition> ReadArtworks(Kernel& kernel) {
  std::vector<ArtworkDefinition> artworks;
  for (const Component& component : kernel.Components()) {
    const auto layer = FindArtworkLayer(component.name);
    // The name alone is not enough: a component that happens to carry an artwork's name is passed
    // over unless it has the sheet symbol.
    if (component.symbol != kSheetSymbol || !layer) continue;
    const Inches position{ReadComponentReal(kernel, component.id, kXValue).value_or(0),
                          ReadComponentReal(kernel, component.id, kYValue).value_or(0)};
    artworks.push_back({component.id, *layer, position, (component.flags & kAirgapFlag) != 0});
  }
  return artworks;
}

std::optional<ArtworkDefinition> FindArtwork(Kernel& kernel, Layer layer) {
  for (const ArtworkDefinition& artwork : ReadArtworks(kernel)) {
    if (artwork.layer == layer) return artwork;
  }
  return std::nullopt;
}

std::optional<ArtworkDefinition> CreateArtwork(Kernel& kernel, Layer layer) {
  const std::string name = ArtworkId(layer);
  kernel.SetLayerShown(layer, true);
  const auto component = kernel.CreateComponent(name);
  if (!component) return std::nullopt;

  kernel.SetComponentSymbol(*component, kSheetSymbol);
  kernel.MoveComponentName(*component, {CaptionStart(kernel, layer, name), kCaptionMargin});
  kernel.SetNameStyle(*component, {layer, kCaptionSize});
  // The two writes create X and Y, in this order, as the values 1 and 2 that MoveArtwork replaces
  // later.
  WriteComponentReal(kernel, *component, 0);
  WriteComponentReal(kernel, *component, 0);
  SetAirgapMode(kernel, *component, false);
  return ArtworkDefinition{*component, layer};
}

void DeleteArtwork(Kernel& kernel, ComponentId artwork) {
  kernel.DeleteComponent(artwork);
  kernel.DeleteSymbol(OwnSymbol(artwork));
}

void MoveArtwork(Kernel& kernel, ComponentId artwork, Point on_page, Inches position) {
  // The place on the page is limited to what a word holds. The position in inches is kept apart
  // from it in the reals, and is the one that ReadArtworks returns.
  kernel.MoveComponent(artwork, {SaturatedWord(on_page.x), SaturatedWord(on_page.y)});
  ReplaceComponentReal(kernel, artwork, kXValue, position.x);
  ReplaceComponentReal(kernel, artwork, kYValue, position.y);
}

void SetAirgapMode(Kernel& kernel, ComponentId artwork, bool airgap) {
  kernel.SetComponentFlags(artwork, SetBits(kComponentShown | kComponentNameVisible));
  kernel.SetComponentFlags(artwork, SetBitsIf(airgap, kAirgapFlag));
}

// On the solder side the start moves along by the width of the text, so it must be worked out anew
// for a caption of another length.
int CaptionStart(Kernel& kernel, Layer layer, std::string_view caption) {
  if (!IsSolderSide(layer)) return kCaptionMargin;
  return kCaptionMargin +
         kernel.MeasureText(0, kCaptionSize, false, static_cast<int>(caption.size())).x;
}

}  // namespace etchwork::postprocess
