/*
 * Keeps one word for each pair of layer and item class, which says whether such items are plotted,
 * left out or not offered. ReadArtworkContents loads the words from a slot, or builds and stores a
 * default table. Toggle changes just the copy in memory, so Write must follow for the board to
 * keep it.
 */
#include "postprocess/artworks/artwork_contents.h"

namespace etchwork::postprocess {
namespace {

constexpr int kByte = 256;

constexpr int kPlotted = 0;
constexpr int kLeftOut = 1;
constexpr int kNotOffered = kByte;  // Only its high byte counts.

constexpr ItemClass kCopperOnly[] = {ItemClass::kTraces, ItemClass::kConductors,
                                     ItemClass::kComponentPads, ItemClass::kViaPads};

}  // namespace

ArtworkContents ArtworkContents::ReadArtworkContents(Kernel& kernel) {
  ArtworkContents contents;
  const std::vector<SlotElement> elements = kernel.SlotElements(kArtworkContentsSlot);
  if (elements.size() == contents.words_.size()) {
    std::ranges::transform(elements, contents.words_.begin(),
                           [](const SlotElement& word) { return word.c * kByte + word.d; });
    return contents;
  }

  // The words start at 0, which means plotted, so just the exceptions are set here.
  for (const Layer layer : kAllLayers) {
    if (IsPrintLayer(layer)) {
      for (const ItemClass items : kCopperOnly) contents.words_[Index(layer, items)] = kNotOffered;
    } else {
      contents.words_[Index(layer, ItemClass::kComponentOutlines)] = kNotOffered;
    }
  }
  contents.Write(kernel);
  return contents;
}

void ArtworkContents::Write(Kernel& kernel) const {
  kernel.CreateSlot(kArtworkContentsSlot, "ARTWRKCN");
  for (const int word : words_) {
    // The word is split into high and low byte: kNotOffered, 256, is stored as 1 and 0 and read
    // back as 1 * 256 + 0.
    kernel.PutSlotElement(kArtworkContentsSlot, {.c = word / kByte, .d = word % kByte});
  }
}

bool ArtworkContents::IsPlotted(Layer layer, ItemClass items) const {
  return words_[Index(layer, items)] == kPlotted;
}

bool ArtworkContents::IsOffered(Layer layer, ItemClass items) const {
  return words_[Index(layer, items)] / kByte != kNotOffered / kByte;
}

// Replaces the whole word, so a pair that is not offered would become offered. Ask IsOffered
// first.
void ArtworkContents::Toggle(Layer layer, ItemClass items) {
  words_[Index(layer, items)] = IsPlotted(layer, items) ? kLeftOut : kPlotted;
}

}  // namespace etchwork::postprocess
