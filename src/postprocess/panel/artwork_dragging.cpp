/*
 * Finds artworks under the cursor and moves them on the sheet, by dragging one or by exchanging
 * two. Both movements poll for events and redraw the moving artwork between polls, so it stays
 * visible while the user decides. Each move hands MoveArtwork a corner in page units together with
 * the matching position in inches, and the two must describe the same place.
 */
#include "postprocess/panel/artwork_dragging.h"

#include "postprocess/frame/menu_loop.h"

namespace etchwork::postprocess {
namespace {

constexpr int kPickReach = 4;

// Gives the first hit in the order of ReadArtworks. The exception is for the artwork being
// dragged, which would otherwise be found under itself.
std::optional<ArtworkDefinition> FindArtworkIn(Kernel& kernel, const PickWindow& window,
                                               ComponentId except = {}) {
  for (const ArtworkDefinition& artwork : ReadArtworks(kernel)) {
    const auto placement = kernel.GetComponentPlacement(artwork.component);
    if (artwork.component != except && placement &&
        kernel.PickPlacedElement(kSheetSymbol, 0, *placement, kOrdinaryElement, window)) {
      return artwork;
    }
  }
  return std::nullopt;
}

Point PlaceOnPage(Kernel& kernel, const ArtworkDefinition& artwork) {
  return kernel.GetComponentPlacement(artwork.component).value_or(ComponentPlacement{}).origin;
}

// An artwork larger than the sheet sticks out at the left and below.
Point KeptOnSheet(const SheetSizes& sizes, Point corner) {
  // These bounds are for the least corner of the artwork, hence the subtraction of its size. The
  // lower bound is applied first so that the upper one wins: with a sheet from 0 to 100 and an
  // artwork of 120, the greatest corner is -20, and a cursor at 50 gives -20.
  const Point least = sizes.plotter_frame.least;
  const Point greatest = sizes.plotter_frame.greatest - sizes.artwork_frame;
  return {std::min(std::max(corner.x, least.x), greatest.x),
          std::min(std::max(corner.y, least.y), greatest.y)};
}

void Prompt(SheetEditor& editor, std::string_view message, const ArtworkDefinition& artwork) {
  editor.kernel.StartMenuInput();
  editor.kernel.Redraw(Pen::kOverlay);
  editor.frame.dialogue.ShowMessage(message);
  editor.frame.dialogue.ShowStatusNote(LayerTitle(editor.kernel, artwork.layer));
}

void ClearPrompt(SheetEditor& editor) {
  editor.frame.dialogue.ClearMessage();
  editor.frame.dialogue.ShowStatusNote("");
}

}  // namespace

std::optional<ArtworkDefinition> PickArtwork(Kernel& kernel, Point cursor) {
  return FindArtworkIn(kernel, PickWindow::Around(cursor, kPickReach));
}

void DragArtwork(SheetEditor& editor, const ArtworkDefinition& artwork) {
  Kernel& kernel = editor.kernel;
  const SheetSizes sizes = editor.sizes();
  const Point half{sizes.artwork_frame.x / 2, sizes.artwork_frame.y / 2};

  Prompt(editor, "<F10> to allow overlap", artwork);
  // The flag is set again after the loop, so the loop must be left by break and not by return.
  kernel.SetComponentFlags(artwork.component, ClearBits(kComponentShown));
  for (std::optional<Point> shown;;) {
    const Event event = PollServingView(editor.frame, editor.view);
    const Point corner = KeptOnSheet(sizes, event.at);
    // The empty start value differs from every point, so the first pass always moves the artwork;
    // later passes do so only when the corner changes.
    if (std::exchange(shown, corner) != corner) {
      MoveArtwork(kernel, artwork.component, corner,
                  Inches::FromSheetUnits(corner - sizes.plotter_frame.least));
    }
    kernel.RedrawComponent(artwork.component);

    // F10 ends the drag without a click and before the overlap test.
    if (kernel.TakeFunctionKey() == kF10) break;
    if (!event.ready) continue;
    if (!FindArtworkIn(kernel, {corner + half, half}, artwork.component)) break;
    Prompt(editor, "<F10> to allow overlap", artwork);
  }

  kernel.SetComponentFlags(artwork.component, SetBits(kComponentShown));
  editor.view.Redraw();
  ClearPrompt(editor);
}

void SwapArtwork(SheetEditor& editor, const ArtworkDefinition& artwork) {
  Kernel& kernel = editor.kernel;
  Prompt(editor, "Select artwork to swap", artwork);
  Event event;
  while (!(event = PollServingView(editor.frame, editor.view)).ready)
    kernel.RedrawComponent(artwork.component);
  ClearPrompt(editor);

  const auto other = PickArtwork(kernel, event.at);
  if (!other) return;
  // Read before the first move, which changes it. Picking the same artwork twice just puts it back
  // on its own place.
  const Point place = PlaceOnPage(kernel, artwork);
  MoveArtwork(kernel, artwork.component, PlaceOnPage(kernel, *other), other->position);
  MoveArtwork(kernel, other->component, place, artwork.position);
  editor.view.Redraw();
}

}  // namespace etchwork::postprocess
