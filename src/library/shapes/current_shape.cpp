/*
 * Keeps one shape in the kernel's scratch symbol and stamps copies of it into the symbol being
 * edited. SetCurrentShape fills the scratch symbol. PlaceCurrentShape lends it to a temporary
 * component that follows the cursor, then adds its pad and elements for good at the chosen origin
 * and rotation. Connectivity is worked out last, once all the parts are in.
 */
#include "library/shapes/current_shape.h"

#include <string>

#include "library/symbol_core/adding.h"
#include "library/symbol_core/connectivity.h"
#include "library/symbol_core/pointing.h"

namespace etchwork::library::jalots {
namespace {

constexpr int kDisplayFlags = kComponentShown | kComponentHasOwnSymbol | kComponentNameVisible;

// The shape is set under the source's pad number, so the target must start empty and receive the
// pads in the same order. On false, the caller has to discard the half-filled target.
bool CopySymbol(Kernel& kernel, SymbolId from, SymbolId to) {
  for (const PadRecord& pad : kernel.SymbolPads(from)) {
    if (!kernel.AddSymbolPad(to, pad.at, pad.sizes)) return false;
    kernel.SetPadShape(to, pad.number, {pad.shape, kAllSquareBits});
  }
  for (const SymbolElement& element : kernel.SymbolElements(from)) {
    if (!kernel.AddWholeElement(to, element)) return false;
  }
  return true;
}

// The component lends the shape a body while it follows the cursor. Nothing after F10.
std::optional<Placement> ChoosePlacement(SymbolEditor& editor, ComponentId carrier) {
  Kernel& kernel = editor.kernel;
  kernel.SetComponentFlags(carrier, {kComponentShown, kDisplayFlags});
  kernel.SetComponentSymbol(carrier, kScratchSymbol);

  Placement placement;
  // Records each position as it is shown, so the placement that is returned matches the last one
  // drawn, whatever point the click itself reports.
  const auto follow = [&](Point at) {
    placement.origin = at;
    kernel.MoveComponent(carrier, at);
    kernel.SetComponentOrientation(carrier, placement, kDrawnElements);
  };
  const Tracking tracking = {
      .follow = follow,
      .draw = [&](Point) { kernel.RedrawComponent(carrier); },
      .on_f9 = [&] { placement.rotation = (placement.rotation + 1) % 4; },
      .control_point_overrides = true,
  };

  editor.dialogue.ShowStatusNote(std::string("<F9> to Rotate 90") + kDegreeSign);
  const auto click = TrackCursor(editor, tracking);
  editor.dialogue.ShowStatusNote("");
  if (!click) return std::nullopt;
  return placement;
}

// PlacedElements gives the conductors already turned and shifted. The pad needs only the move,
// because a shape has its pad at the origin.
bool AddShape(SymbolEditor& editor, const Placement& placement) {
  Kernel& kernel = editor.kernel;
  const auto pad = kernel.GetSymbolEntry(kScratchSymbol, 1);
  if (pad && !AddPad(editor, PadMovedTo(editor, *pad, placement.origin))) return false;
  for (const SymbolElement& element :
       kernel.PlacedElements(kScratchSymbol, placement, kDrawnElements)) {
    if (!AddElement(editor, element)) return false;
  }
  return true;
}

}  // namespace

void ShowCurrentShapeName(Kernel& kernel) {
  const auto shape = kernel.GetSymbol(kScratchSymbol);
  kernel.SetCaption(kSelectShapeItem.Below(), shape ? shape->name : "sh:");
}

// The symbol must not be the scratch symbol itself, which is deleted before anything is copied.
// The caption is renewed on failure too, as the old shape is gone by then.
bool SetCurrentShape(Kernel& kernel, SymbolId symbol, std::string_view name) {
  kernel.DeleteSymbol(kScratchSymbol);
  const bool copied =
      kernel.CreateSymbol(name, kScratchSymbol) && CopySymbol(kernel, symbol, kScratchSymbol);
  if (!copied) kernel.DeleteSymbol(kScratchSymbol);
  ShowCurrentShapeName(kernel);
  return copied;
}

void PlaceCurrentShape(SymbolEditor& editor) {
  Kernel& kernel = editor.kernel;
  if (!kernel.GetSymbol(kScratchSymbol))
    return editor.dialogue.BeepMessage("No selected P/C Shape");
  const auto carrier = kernel.CreateComponent("@PLC");
  if (!carrier) return editor.dialogue.BeepMessage("Not enough memory");

  const auto placement = ChoosePlacement(editor, *carrier);
  // Deleted before the result is looked at, so that a cancelled placement leaves no carrier behind
  // either.
  kernel.DeleteComponent(*carrier);
  if (!placement) return;
  if (AddShape(editor, *placement)) {
    EstablishConnectivity(editor.frame, editor.symbol);
    editor.dialogue.ShowMessage("Placed O.K.");
  }
  editor.RedrawScreen();
}

}  // namespace etchwork::library::jalots
