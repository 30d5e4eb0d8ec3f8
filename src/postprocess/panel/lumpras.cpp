/*
 * Runs the batch program, in which all artworks lie at the main offset and a layer has at most
 * one. At the start surplus artworks are deleted and the rest gathered at that place; after that
 * the layer menu creates and deletes them. The layer menus share one loop, which hands each picked
 * layer to an action and learns from its result whether the prompt may come back. SheetEditor
 * holds the job and serves the common picks, as it does for the panel program.
 */
#include "postprocess/panel/lumpras.h"

#include <set>

#include "modules/command_table.h"
#include "modules/menu_items.h"
#include "postprocess/artworks/program_options.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/panel/airgap_dialog.h"
#include "postprocess/panel/sheet_reports.h"

namespace etchwork::postprocess {
namespace {

constexpr ProgramOptions kOptions = ArtworkProgramOptions("LUMPRAS");

constexpr int kOffsetMenu = 26;
constexpr int kInformationMenu = 27;
constexpr int kBatchMenu = 40;
constexpr int kLayerChoiceMenu = 102;
constexpr int kDoneItem = 1;

// False when they stick out of the sheet.
bool PlaceArtworks(SheetEditor& editor) {
  const SheetSizes sizes = editor.sizes();
  const Inches offset = editor.job().main_offset;
  const Point corner = sizes.plotter_frame.least + offset.InSheetUnits();
  for (const ArtworkDefinition& artwork : ReadArtworks(editor.kernel)) {
    MoveArtwork(editor.kernel, artwork.component, corner, offset);
  }

  // What is left to the right of and above an artwork. With a sheet up to 1000, a corner at 300
  // and an artwork of 800 it is -100, so the artwork sticks out; it has been moved there all the
  // same, and the user gets a message.
  const Point room = sizes.plotter_frame.greatest - corner - sizes.artwork_frame;
  const bool fits = room.x >= 0 && room.y >= 0;
  editor.RedrawAndSay(fits ? "Placed O.K" : "Plotter area too small");
  return fits;
}

// A panel may have several artworks of one layer, but here they would all go into one file.
void DropDuplicates(SheetEditor& editor) {
  std::set<Layer> chosen;
  for (const ArtworkDefinition& artwork : ReadArtworks(editor.kernel)) {
    // The insertion fails for a layer seen before, so the first artwork of each layer stays and
    // later ones are deleted.
    if (chosen.insert(artwork.layer).second) continue;
    editor.frame.dialogue.BeepMessage("Duplicated" + LayerTitle(editor.kernel, artwork.layer));
    DeleteArtwork(editor.kernel, artwork.component);
  }
  // Goes through all layers, not just the chosen ones, so that the ticks of layers without an
  // artwork are cleared.
  for (const Layer layer : kAllLayers) {
    editor.kernel.CheckMenuItem(LayerItem(kLayerChoiceMenu, layer), chosen.contains(layer));
  }
}

// What is done with a layer of the list. False leaves a message that is to stay.
using LayerAction = bool (*)(SheetEditor&, Layer);

// Serves picks until the done item closes the menu. The prompt would overwrite a message of the
// action, so it is left out after an action that returned false and returns after the next one
// that gives true.
void ServeLayerList(SheetEditor& editor, std::string_view prompt, LayerAction action) {
  editor.kernel.OpenMenu(kLayerChoiceMenu);
  for (bool prompts = true;;) {
    if (prompts) editor.frame.dialogue.ShowMessage(prompt);
    const Event event = WaitForPick(editor.frame, editor.view);
    if (event.item == kDoneItem) return editor.kernel.CloseMenu();
    prompts = action(editor, LayerOfItem(event.item));
  }
}

// The artwork itself is the record of the choice: a layer that has one loses it, and a layer
// without one gets it. The tick in the menu must change along with it.
bool ToggleArtwork(SheetEditor& editor, Layer layer) {
  const MenuItem item = LayerItem(kLayerChoiceMenu, layer);
  if (const auto artwork = FindArtwork(editor.kernel, layer)) {
    editor.kernel.CheckMenuItem(item, false);
    DeleteArtwork(editor.kernel, artwork->component);
    editor.view.Redraw();
    return true;
  }

  if (!CreateArtwork(editor.kernel, layer)) {
    editor.frame.dialogue.AlertNoMoreItems();
    return false;
  }
  editor.kernel.CheckMenuItem(item, true);
  // Places all artworks again, the new one among them. If they do not fit, the false result keeps
  // the message about the plotter area on the screen.
  return PlaceArtworks(editor);
}

// Tells the user when the layer has none.
std::optional<ArtworkDefinition> ChosenArtwork(SheetEditor& editor, Layer layer) {
  const auto artwork = FindArtwork(editor.kernel, layer);
  if (!artwork) {
    editor.frame.dialogue.ShowMessage(LayerTitle(editor.kernel, layer) +
                                      " not selected for plotting");
  }
  return artwork;
}

void ChooseLayers(SheetEditor& editor) {
  ServeLayerList(editor, "Select Layer to PLOT", ToggleArtwork);
}

void ChooseStandardPlots(SheetEditor& editor) {
  ServeLayerList(editor, "Select Layer for STANDARD Plot", [](SheetEditor& editor, Layer layer) {
    const auto artwork = ChosenArtwork(editor, layer);
    if (artwork) SetAirgapMode(editor.kernel, artwork->component, false);
    return artwork.has_value();
  });
}

void ChooseAirgapPlots(SheetEditor& editor) {
  ServeLayerList(editor, "Select Layer for AIRGAP Plot", [](SheetEditor& editor, Layer layer) {
    const auto artwork = ChosenArtwork(editor, layer);
    // Without an artwork the dialog is not entered. A refusal by the dialog is passed on as false,
    // so that its reason stays readable.
    return artwork && DefineAirgapPlot(editor.frame, *artwork);
  });
}

void ChooseDiagnostics(SheetEditor& editor) {
  ServeLayerList(editor, "Select Layer for Diagnostics", [](SheetEditor& editor, Layer layer) {
    const auto artwork = ChosenArtwork(editor, layer);
    if (artwork) CheckArtworkApertures(editor.frame, *artwork);
    return artwork.has_value();
  });
}

void ChangeMainOffset(SheetEditor& editor, const Event& event) {
  const auto typed = AskInches(editor.frame, event.Picked());
  if (!typed) return;

  // The offset is tried on a copy. The far corner, which is the offset plus the size of the
  // artwork, must fit the panel before the job is taken; sticking out of the plotter sheet is no
  // refusal, but only gives the message of PlaceArtworks.
  JobParameters wanted = editor.job();
  (event.item == kOffsetXItem ? wanted.main_offset.x : wanted.main_offset.y) = *typed;
  if (!editor.CheckArtworkSize(wanted)) return;
  if (!(wanted.main_offset + editor.sizes().artwork).FitsPanel()) {
    return AlertOutOfRange(editor.frame);
  }
  editor.TakeJob(wanted);
  PlaceArtworks(editor);
}

void ChangePlotterSize(SheetEditor& editor) {
  if (editor.ChangePlotterSize()) PlaceArtworks(editor);
}

constexpr Command<SheetEditor> kCommands[] = {
    {{kBatchMenu, 16}, ChooseLayers},
    {{kBatchMenu, 14}, ChooseStandardPlots},
    {{kBatchMenu, 13}, ChooseAirgapPlots},
    {{kInformationMenu, 7}, ChooseDiagnostics},
    {{kInformationMenu, 12}, ShowLayoutInformation},
    {{kInformationMenu, 10}, ShowArtworkOffsets},
    {{kOffsetMenu, kAnyItem}, ChangeMainOffset},
    {{kBatchMenu, kSheetSizeItem}, ChangePlotterSize},
};

}  // namespace

void RunLumpras(Machine& machine) {
  Frame frame(machine, kOptions);
  SheetEditor editor(frame, {.main = kBatchMenu, .offset = kOffsetMenu});
  // Duplicates go first, so that just the remaining artworks are placed. This call also sets the
  // ticks of the layer menu, which ToggleArtwork later changes one by one.
  DropDuplicates(editor);
  PlaceArtworks(editor);
  for (;;) Dispatch(kCommands, editor, editor.WaitForCommand());
}

}  // namespace etchwork::postprocess
