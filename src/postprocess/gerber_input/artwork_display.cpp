/*
 * Draws an artwork in the view, either as it is or as a negative with a cover file over it.
 * ShowArtwork clears the view only once the artwork has been read, so a failed load does not wipe
 * it. Both files go through DrawArtwork with the artwork's box, which keeps the cover in register
 * with what lies under it.
 */
#include "postprocess/gerber_input/artwork_display.h"

#include <utility>

#include "postprocess/gerber_input/artwork_menus.h"

namespace etchwork::postprocess {
namespace {

constexpr int kFilmColour = kBlue;
constexpr Box kDrawable = Box{}.Grown(32000);

// False when points were left out because they lie too far away. F10 stops it.
bool DrawArtwork(Kernel& kernel, const Artwork& artwork, const FilmBox& frame_box) {
  bool all_in_range = true;
  // Until an item moves it the head stands at the film's origin, so a drawing that begins with a
  // draw starts there.
  Point head = frame_box.Centred({});
  for (const DrawingItem& item : artwork.drawing) {
    if (kernel.function_key() == kF10) break;
    const Point at = frame_box.Centred(item.at);
    // The head moves on even when the item is left out, so that the next draw still starts at its
    // true place.
    const Point from = std::exchange(head, at);

    if (!kDrawable.Contains(at) || (item.stroke == Stroke::kDraw && !kDrawable.Contains(from))) {
      all_in_range = false;
    } else if (item.stroke == Stroke::kDraw) {
      kernel.DrawWideLine(from, at, artwork.apertures.lines.entries()[item.aperture].size);
    } else if (item.stroke == Stroke::kFlash) {
      const Aperture& flash = artwork.apertures.flashes.entries()[item.aperture];
      kernel.DrawFlash(at, flash.size, flash.square);
    }
  }
  return all_in_range;
}

void StartNegative(Kernel& kernel) {
  const int background = kernel.GetParameter(kParamBackgroundColour);
  kernel.SetParameter(kParamBackgroundColour, kFilmColour);
  kernel.ClearView();
  kernel.SetParameter(kParamBackgroundColour, background);
  kernel.Redraw(Pen::kErase);
}

}  // namespace

void ShowArtwork(Frame& frame, bool with_cover) {
  Kernel& kernel = frame.kernel;
  frame.dialogue.ShowMessage("Display in progress (<F10> to cancel) ...");
  kernel.SetDirectColour(kFilmColour);
  const auto artwork = LoadArtwork(frame);
  if (!artwork) return;

  if (with_cover) {
    StartNegative(kernel);
  } else {
    kernel.ClearView();
    kernel.Redraw(Pen::kDraw);
  }
  bool all_in_range = DrawArtwork(kernel, *artwork, artwork->box);

  if (with_cover) {
    const auto cover = LoadArtwork(frame, kCoverNameField);
    if (!cover) return;
    kernel.Redraw(Pen::kDraw);
    // With && in place of &= the cover would not be drawn at all once the artwork had points out
    // of range.
    all_in_range &= DrawArtwork(kernel, *cover, artwork->box);
  }
  frame.dialogue.WarnMessage(all_in_range ? "Display ready" : "ARTWRK file - cordinates off range");
}

}  // namespace etchwork::postprocess
