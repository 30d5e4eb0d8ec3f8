/*
 * Runs the program around one GenericJob: it sets up the board view, serves a waiting batch
 * request if there is one, then loops over picks and hands them to the command table. Commands
 * change the job or the view, or chain to another program. The layer selection and the starting
 * zoom have to be put back on the way out, which the chain prelude does for chained programs and
 * EditMask does for itself.
 */
#include "plotting/generic_plot/wistamer.h"

#include "modules/board_name.h"
#include "modules/command_table.h"
#include "modules/cursor_control.h"
#include "modules/text_silk_defaults.h"
#include "plotting/generic_plot/generation_menu.h"
#include "postprocess/frame/batch_request.h"
#include "postprocess/frame/layer_view.h"
#include "postprocess/frame/output_menu.h"

namespace etchwork::plotting::generic {
namespace {

constexpr ProgramOptions kOptions{
    .name = "WISTAMER",
    .dialogue = {.question_menu = 7, .notice_menu = 8, .stray_key_click = kLongStrayKeyClick},
    .answers_missing_module = true};

constexpr int kDisplayMenu = 11;
constexpr MenuItem kLoadBoardField{kPlotFilesMenu, 17};

// Saves the layer choice for the next start and restores the zoom that was in force when this
// program began, since ShowBoard and the user may have changed the view.
void PrepareToLeave(GenericJob& job) {
  WriteLayerSelection(job.frame, job.selection);
  job.kernel.SetParameter(kParamViewZoom, job.start_zoom);
}

void EditMask(GenericJob& job) {
  PrepareToLeave(job);
  postprocess::EditAirgapMask(job.frame, SymbolEditReturn::kGenericPlot);
}

// The switch alone does not change the picture, hence the redraw. The print layers of the plot
// files follow the same switch for notes and dimensions.
void ShowSymbol(GenericJob& job, SymbolId symbol, bool shown) {
  postprocess::SetSymbolShown(job.kernel, symbol, shown);
  job.view.Redraw();
}

void ShowNet(GenericJob& job, Point cursor) {
  job.highlight.ShowPickedNet(job.view.WindowAt(cursor));
}

void ToggleLayer(GenericJob& job, const Event& event) { ToggleMenuItem(job.frame, event); }

// Pairs a menu item with its command. The layer list is entered with kAnyItem, so one handler
// serves all its lines and learns from the event which was picked.
constexpr Command<GenericJob> kCommands[] = {
    {{kPlotFilesMenu, 12}, MakePlotFiles},
    {{kPlotFilesMenu, 6}, EditMask},

    {{kPlotFilesMenu, 1}, +[](GenericJob& job) { job.frame.ChainProgram("JOVANTIK"); }},
    {{kPlotFilesMenu, 2}, +[](GenericJob& job) { job.frame.ChainProgram("LAYOUT"); }},
    {{kPlotFilesMenu, 9}, +[](GenericJob& job) { job.frame.ChainProgram("PESTROVA"); }},
    {{kPlotFilesMenu, 15}, +[](GenericJob& job) { postprocess::RunFileUtilities(job.frame); }},
    {kLoadBoardField,
     +[](GenericJob& job) { postprocess::LoadAnotherBoard(job.frame, kOptions.name); }},

    {{kDisplayMenu, 16}, +[](GenericJob& job) { postprocess::SetDisplayOption(job.kernel, true); }},
    {{kDisplayMenu, 14},
     +[](GenericJob& job) { postprocess::SetDisplayOption(job.kernel, false); }},
    {{kDisplayMenu, 12}, +[](GenericJob& job) { ShowSymbol(job, kDimensionSymbol, true); }},
    {{kDisplayMenu, 10}, +[](GenericJob& job) { ShowSymbol(job, kDimensionSymbol, false); }},
    {{kDisplayMenu, 8}, +[](GenericJob& job) { ShowSymbol(job, kDesignNotesSymbol, true); }},
    {{kDisplayMenu, 6}, +[](GenericJob& job) { ShowSymbol(job, kDesignNotesSymbol, false); }},
    {{kDisplayMenu, 2}, ShowNet},
    {{kLayerListMenu, kAnyItem}, ToggleLayer},
};

// Shows the airgap mask for as long as this program works on the board; the chain prelude hides it
// again. The directory and name offered here are defaults, which a request may replace afterwards.
void ShowBoard(GenericJob& job) {
  Kernel& kernel = job.kernel;
  kernel.SelectPage(kBoardPage);
  postprocess::SetSymbolShown(kernel, kAirgapMaskSymbol, true);
  postprocess::ResetView(job.view, job.start_zoom);

  const std::string board = GetFirstPageName(kernel);
  kernel.SetCaption(kLoadBoardField.Below(), board);
  postprocess::OfferOutputDefaults(kernel, kFileDirectoryField, kFileNameField, board);
  kernel.JumpToMenu(kPlotFilesMenu);
}

void TakeOverSetup(GenericJob& job, const postprocess::GenericPlotRequest& request,
                   const postprocess::GenericPlotSetup& setup) {
  postprocess::ShowDirectory(job.kernel, kFileDirectoryField, request.directory);
  job.kernel.SetCaption(kFileNameField.Below(), request.file_name);
  for (int layer = 0; layer < kLayerCount; ++layer) {
    job.selection[layer] = setup.layers[layer].selected;
    // A net name that the board does not have leaves the entry as it was, which at the start is
    // "NONE" with no net.
    if (const auto net = job.kernel.FindNet(setup.layers[layer].reference_net)) {
      job.reference_nets[layer] = {net->name, net->id};
    }
  }
  WriteLayerSelection(job.frame, job.selection);
  job.batch = {setup.with_notes, request.then_print};
}

// Back from the mask that a request wanted edited, the run waits for the user to make the files.
void ServeRequest(GenericJob& job) {
  const auto request = postprocess::ReadGenericPlotRequest(job.frame);
  if (!request || !postprocess::StartBatch(job.frame, *request)) return;
  const auto setup = postprocess::ReadGenericPlotSetup(job.frame, *request);
  if (!setup) return;

  TakeOverSetup(job, *request, *setup);
  if (!setup->edit_mask_first) {
    MakePlotFiles(job);
  } else if (job.kernel.GetParameter(kParamBatchMaskRequested) == 0) {
    job.kernel.SetParameter(kParamBatchMaskRequested, 1);
    EditMask(job);
  }
}

}  // namespace

// The prelude holds references to the frame and the job, which stay alive because the loop below
// has no exit of its own.
void RunWistamer(Machine& machine) {
  Frame frame(machine, kOptions);
  frame.LoadMenuFiles(kOptions.name);
  ClearUtilitySlots(frame.kernel);
  RebuildTextSilkDefaults(frame.kernel);

  GenericJob job(frame);
  // Set before ServeRequest, since a batch run may chain from there without reaching the loop.
  frame.SetChainPrelude([&] {
    postprocess::SetSymbolShown(frame.kernel, kAirgapMaskSymbol, false);
    PrepareToLeave(job);
  });
  ShowBoard(job);
  // Has to follow ShowBoard, whose default directory and name would otherwise overwrite those of
  // the request.
  ServeRequest(job);

  for (;;) {
    const Event event = postprocess::WaitForPick(frame, job.view);
    // Ends the last net's highlight before the command runs, so that ShowNet starts afresh and
    // other commands find the normal view.
    job.highlight.End();
    Dispatch(kCommands, job, event);
  }
}

}  // namespace etchwork::plotting::generic
