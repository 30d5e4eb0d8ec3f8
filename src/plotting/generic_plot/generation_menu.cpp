/*
 * Runs the menu for making generic plot files, with the screen as a preview of what is selected.
 * MakePlotFiles creates a Preview, which saves the layer states, and then dispatches picks until
 * the user goes back. The handlers change the shared GenericJob, and ShowSelection brings its
 * layer selection to the menu and the screen. The saved states are put back on leaving, when a run
 * is aborted and after a batch run, so they must be taken before ShowSelection first runs.
 */
#include "plotting/generic_plot/generation_menu.h"

#include <algorithm>

#include "modules/command_table.h"
#include "modules/menu_items.h"
#include "platform/text.h"
#include "plotting/generic_plot/generation.h"
#include "postprocess/frame/batch_request.h"
#include "postprocess/frame/drawing_extents.h"
#include "postprocess/frame/layer_view.h"
#include "postprocess/frame/output_menu.h"

namespace etchwork::plotting::generic {
namespace {

using postprocess::IsSymbolShown;
using postprocess::SetSymbolShown;

constexpr MenuItem kBack{kGenerationMenu, 1};
constexpr MenuItem kLayersDone{kLayerChoiceMenu, 1};
constexpr int kShownItem = 10;
constexpr int kHiddenItem = 8;

// A symbol that the print layers may have or lack, with the menu that decides it.
struct Annotation {
  SymbolId symbol;
  int menu = 0;
  std::string_view name;
};

constexpr Annotation kDimensions{kDimensionSymbol, 2, "Dimensions "};
constexpr Annotation kNotes{kDesignNotesSymbol, 3, "Board Description"};

// While the menu is up the screen shows what will be plotted.
struct Preview {
  GenericJob& job;
  // The states are saved as the Preview is built. This initializer uses job, which must therefore
  // stay declared above it.
  postprocess::LayerStates before =
      postprocess::SaveLayerStates(job.kernel, {kParamDisplayToggles.true_widths});
};

void MarkAnnotation(Kernel& kernel, const Annotation& annotation) {
  // A symbol that does not exist selects item 0 below, which is neither of the two choices.
  const int item = IsSymbolShown(kernel, annotation.symbol) ? kShownItem : kHiddenItem;
  kernel.SelectMenuItem({annotation.menu, kernel.GetSymbol(annotation.symbol) ? item : 0});
}

void FitView(GenericJob& job) {
  constexpr double kRoomAround = 1.1;
  std::vector<SymbolId> annotations{kNotes.symbol, kDimensions.symbol};
  // Hidden annotations are left out of the extents, so that they do not shrink the view of the
  // rest.
  std::erase_if(annotations, [&](SymbolId symbol) { return !IsSymbolShown(job.kernel, symbol); });

  const Box box = postprocess::DrawingExtents(job.kernel, annotations).value_or(Box());
  const Point view = job.frame.view_size();
  // The direction that needs more room decides. A box of 10000 by 5000 in a view of 640 by 400
  // needs 17.19 across and 13.75 up.
  const double zoom =
      std::max(kRoomAround * box.Width() / view.x, kRoomAround * box.Height() / view.y);
  // Truncating and adding 1 rounds 17.19 up to 18, so the box still fits. It also gives an empty
  // box a zoom of 1 instead of 0.
  job.kernel.SetView(box.Centre(), Truncate(zoom) + 1);
  RedrawScreen(job.kernel);
}

void ShowSelection(Preview& preview) {
  GenericJob& job = preview.job;
  // Starts from the saved states each time, so that nothing from an earlier preview is left when
  // the selection is applied.
  postprocess::RestoreLayerStates(job.kernel, preview.before);
  for (const Layer layer : kAllLayers) {
    const bool selected = job.selection[LayerNumber(layer)];
    job.kernel.CheckMenuItem(LayerItem(kLayerChoiceMenu, layer), selected);
    job.kernel.SetLayerShown(layer, selected);
  }
  MarkAnnotation(job.kernel, kDimensions);
  MarkAnnotation(job.kernel, kNotes);
  FitView(job);
}

// Hands each layer that the user picks to `serve`, until the list is closed.
void ServeLayerList(GenericJob& job, std::string_view request,
                    const std::function<void(Layer)>& serve) {
  job.kernel.OpenMenu(kLayerChoiceMenu);
  job.frame.dialogue.ShowMessage(request);
  for (Event event = postprocess::WaitForPick(job.frame, job.view); !event.Is(kLayersDone);
       event = postprocess::WaitForPick(job.frame, job.view)) {
    // Picks from other menus are passed over while the list is open.
    if (event.menu == kLayerChoiceMenu) serve(LayerOf(event.value));
  }
  job.kernel.CloseMenu();
}

void SelectLayers(Preview& preview) {
  GenericJob& job = preview.job;
  // NameReferenceNets uses the same menu and leaves net names in it, so the texts are cleared
  // first.
  for (const Layer layer : kAllLayers) {
    job.kernel.SetMenuItemText(LayerItem(kLayerChoiceMenu, layer), "");
  }
  ServeLayerList(job, "Select Layer for Generic Plot", [&](Layer layer) {
    // Picking a layer a second time takes it out of the selection again.
    job.selection.flip(LayerNumber(layer));
    ShowSelection(preview);
  });
}

// Asks for the net by name and stores its id with it. An empty answer keeps the present net,
// ReferenceNet::kNone removes it, and an unknown name beeps and changes nothing.
void AskReferenceNet(GenericJob& job, Layer layer) {
  Dialogue& dialogue = job.frame.dialogue;
  const std::string title = postprocess::LayerTitle(job.kernel, layer);
  // Set before the test for print layers. Picking a print layer here gets it no net, but it does
  // let SwitchAnnotation act on the annotations.
  job.current_layer = layer;
  if (IsPrintLayer(layer)) return dialogue.ShowMessage("<" + title + "> is not trace layer");

  ReferenceNet& reference = job.reference_nets[LayerNumber(layer)];
  const std::string name =
      Trimmed(dialogue.PromptLine("Ref net<" + reference.name + "> for " + title + " - ").text);
  if (name.empty()) return;

  if (name == ReferenceNet::kNone) {
    reference = {};
  } else if (const auto net = job.kernel.FindNet(name)) {
    reference = {name, net->id};
  } else {
    return dialogue.BeepMessage("<" + name + "> undefined ");
  }
  // Reached when a net was set or removed, so the list shows the new state in both cases.
  job.kernel.SetMenuItemText(LayerItem(kLayerChoiceMenu, layer), reference.name);
}

void NameReferenceNets(Preview& preview) {
  GenericJob& job = preview.job;
  for (const Layer layer : kAllLayers) {
    job.kernel.SetMenuItemText(LayerItem(kLayerChoiceMenu, layer),
                               job.reference_nets[LayerNumber(layer)].name);
  }
  ServeLayerList(job, "Define Layer Reference Nets for Airgap Plot",
                 [&](Layer layer) { AskReferenceNet(job, layer); });
}

void SwitchAnnotation(Preview& preview, const Event& event) {
  GenericJob& job = preview.job;
  // Both annotation menus lead here, and the menu number tells which annotation is meant.
  const Annotation& annotation = event.menu == kDimensions.menu ? kDimensions : kNotes;
  if (!IsPrintLayer(job.current_layer)) {
    job.frame.dialogue.BeepMessage("Function Inactive For This Layer");
  } else if (!job.kernel.GetSymbol(annotation.symbol)) {
    job.frame.dialogue.BeepMessage(std::string(annotation.name) + "undefined");
  } else {
    SetSymbolShown(job.kernel, annotation.symbol, event.item == kShownItem);
    // Showing or hiding an annotation changes the extents, so the view is fitted again.
    FitView(job);
  }
  // Done for a refused pick too, so that the menu shows the real state and not the choice that had
  // no effect.
  MarkAnnotation(job.kernel, annotation);
}

void ChangeFileDirectory(Preview& preview) {
  postprocess::ChangeDirectory(preview.job.frame, kFileDirectoryField);
}

void ChangeFileName(Preview& preview) {
  Frame& frame = preview.job.frame;
  // Without an answer the old name stays. The caption is where WriteLayerFile reads the name from.
  if (const auto name = postprocess::AskOutputName(frame, "Gplot file name - ", kNameLength)) {
    frame.kernel.SetCaption(kFileNameField.Below(), *name);
  }
}

void Generate(Preview& preview) {
  GenericJob& job = preview.job;
  const std::string failure =
      GenerateFiles(job, [&] { postprocess::RestoreLayerStates(job.kernel, preview.before); });
  // The run may have left the screen changed, so the preview is built anew before the message is
  // shown.
  ShowSelection(preview);
  job.frame.dialogue.ShowMessage(failure);
}

void RunBatch(Preview& preview) {
  GenericJob& job = preview.job;
  Kernel& kernel = job.kernel;
  const bool had_notes = IsSymbolShown(kernel, kNotes.symbol);
  const bool had_dimensions = IsSymbolShown(kernel, kDimensions.symbol);
  // Used both when the run is aborted and at its normal end. It reads the two flags above, which
  // must be taken before the batch settings replace them.
  const auto restore = [&] {
    postprocess::RestoreLayerStates(kernel, preview.before);
    SetSymbolShown(kernel, kNotes.symbol, had_notes);
    SetSymbolShown(kernel, kDimensions.symbol, had_dimensions);
  };

  // The one flag of the request decides for the notes and the dimensions alike.
  SetSymbolShown(kernel, kNotes.symbol, job.batch->with_notes);
  SetSymbolShown(kernel, kDimensions.symbol, job.batch->with_notes);
  GenerateFiles(job, restore);

  restore();
  // The request is removed before the chain, as the job is done. When a run is aborted,
  // GenerateFiles removes it.
  postprocess::DeleteRequest(job.frame, postprocess::kGenericPlotRequest);
  job.frame.ChainProgram(job.batch->then_print ? "PESTROVA" : "JOVANTIK");
}

constexpr Command<Preview> kCommands[] = {
    {{kGenerationMenu, 17}, SelectLayers},
    {{kGenerationMenu, 11}, NameReferenceNets},
    {{kGenerationMenu, 7}, Generate},
    {kFileDirectoryField, ChangeFileDirectory},
    {kFileNameField, ChangeFileName},
    {{kDimensions.menu, kAnyItem}, SwitchAnnotation},
    {{kNotes.menu, kAnyItem}, SwitchAnnotation},
};

}  // namespace

void MakePlotFiles(GenericJob& job) {
  Kernel& kernel = job.kernel;
  kernel.SelectPage(kBoardPage);
  // Leaves before the Preview exists, so there are no states to put back.
  if (!kernel.GetBoardOutline()) return job.frame.dialogue.ShowMessage("Board undefined");

  Preview preview{job};
  ShowSelection(preview);
  kernel.JumpToMenu(kGenerationMenu);
  if (job.batch) RunBatch(preview);

  // The wait stands in the loop's step, so kBack is tested before it could be dispatched. The
  // first pass hands over a default event.
  for (Event event; !event.Is(kBack); event = postprocess::WaitForPick(job.frame, job.view)) {
    Dispatch(kCommands, preview, event);
  }

  postprocess::RestoreLayerStates(kernel, preview.before);
  kernel.JumpToMenu(kPlotFilesMenu);
  // FitView set the kernel's view directly, so the view that job.view holds has to be set again
  // before the redraw.
  job.view.SetView(job.view.centre(), job.view.zoom());
  job.view.Redraw();
}

}  // namespace etchwork::plotting::generic
