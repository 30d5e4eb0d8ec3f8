/*
 * Runs the hub as an endless loop: a pick is awaited, a highlighted net is put out, and the
 * command table finds the handler. Handlers either work on the shared Hub and return to the loop,
 * or chain to another program. Chaining through the frame has a prelude that writes the job's
 * parameters for the successor, whereas Visit relies on the job stored with the board.
 */
#include "postprocess/photoplot/brelvan.h"

#include "modules/command_table.h"
#include "modules/cursor_control.h"
#include "postprocess/artworks/program_options.h"
#include "postprocess/frame/layer_view.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/photoplot/generation.h"
#include "postprocess/photoplot/job_settings.h"

namespace etchwork::postprocess {
namespace {

constexpr ProgramOptions kOptions = ArtworkProgramOptions("BRELVAN");

// To a program that comes back with the same board, so that the job need not be handed on.
void Visit(Hub& hub, std::string_view program, std::string_view return_to = {}) {
  // Without a name the return program is left as it was.
  if (!return_to.empty()) SetReturnProgram(hub.kernel, return_to);
  hub.RestoreStartZoom();
  ChainDirectly(hub.frame, program);
}

void DefineArtworks(Hub& hub, JobMode mode) {
  hub.job.mode = mode;
  // Stored before leaving, because Visit hands nothing on and the next program has to find the new
  // mode with the board. The mode is kept even when there is no board outline and the visit does
  // not take place.
  hub.StoreJob();
  if (!hub.kernel.GetBoardOutline()) return hub.frame.dialogue.ShowMessage("Board undefined");
  Visit(hub, mode == JobMode::kPanel ? "FENWODA" : "LUMPRAS");
}

void EditMask(Hub& hub) {
  hub.RestoreStartZoom();
  EditAirgapMask(hub.frame, SymbolEditReturn::kPostprocessing);
}

void ShowNet(Hub& hub, Point cursor) { hub.highlight.ShowPickedNet(hub.view.WindowAt(cursor)); }
void ToggleLayer(Hub& hub, const Event& event) { ToggleMenuItem(hub.frame, event); }

// A handler takes the Hub alone, or also the cursor or the event. Where a menu has a row for one
// item and one for kAnyItem, the single item stands first, since the general row would fit it too:
// item 12 of the job mode menu leads to FENWODA, the others to LUMPRAS.
constexpr Command<Hub> kCommands[] = {
    {{kGenerateMenu, 7}, GenerateArtworks},
    {{kHubMenu, 6}, +[](Hub& hub) { hub.diagnostics.ApertureReport(); }},
    {{kHubMenu, 8}, EditMask},
    {{kJobModeMenu, 12}, +[](Hub& hub) { DefineArtworks(hub, JobMode::kPanel); }},
    {{kJobModeMenu, kAnyItem}, +[](Hub& hub) { DefineArtworks(hub, JobMode::kBatch); }},

    {{kHubMenu, 1}, +[](Hub& hub) { hub.frame.ChainProgram("JOVANTIK"); }},
    {{kHubMenu, 2}, +[](Hub& hub) { hub.frame.ChainProgram("LAYOUT"); }},
    {{kHubMenu, 4}, +[](Hub& hub) { hub.frame.ChainProgram("DOSKARI"); }},
    {{kDrillMenu, 12}, +[](Hub& hub) { hub.frame.ChainProgram("UMBRAXI"); }},
    {{kDrillMenu, 10}, +[](Hub& hub) { hub.frame.ChainProgram("EFRONDAL"); }},
    {{kHubMenu, 13}, +[](Hub& hub) { Visit(hub, "SELMIK", "BRELVAN"); }},
    {{kHubMenu, 14}, +[](Hub& hub) { Visit(hub, "YARDELO", "HOLBRIK"); }},
    {{kPlotterMenu, 14}, +[](Hub& hub) { Visit(hub, "MESKODRA", "BRELVAN"); }},
    {kLoadBoardField, +[](Hub& hub) { LoadAnotherBoard(hub.frame, "HOLBRIK"); }},
    {{kFilesMenu, 14}, +[](Hub& hub) { RunFileUtilities(hub.frame); }},

    {{kDisplayMenu, 16}, +[](Hub& hub) { SetDisplayOption(hub.kernel, true); }},
    {{kDisplayMenu, 15}, +[](Hub& hub) { SetDisplayOption(hub.kernel, false); }},
    {{kDisplayMenu, 13}, ShowNet},
    {{kLayerListMenu, kAnyItem}, ToggleLayer},

    {kDataDirectoryField, ChangeDataDirectory},
    {kOutputDirectoryField, ChangeOutputDirectory},
    {kPrefixField, ChangeNamePrefix},
    {kLimitField, ChangeFileLimit},
    {{kOutputMenu, kAnyItem}, ChooseChannel},
    {kPenWidthField, ChangePenWidth},
    {kPhotoItem, ChoosePlotKind},
    {kPenItem, ChoosePlotKind},
    {{kPenSpeedMenu, kAnyItem}, ChooseOption},
    {{kPenOptionAMenu, kAnyItem}, ChooseOption},
    {{kPenOptionBMenu, kAnyItem}, ChooseOption},
    {{kPenOptionCMenu, kAnyItem}, ChooseOption},
    {{kPhotoWaitMenu, kAnyItem}, ChooseOption},
    {{kOverwriteMenu, kAnyItem}, ChooseOption},
    {{kMediaStopMenu, kAnyItem}, ChooseOption},
};

}  // namespace

void RunBrelvan(Machine& machine) {
  Frame frame(machine, kOptions);
  Hub hub(frame);
  ClearUtilitySlots(frame.kernel);
  // Holds references to `frame` and `hub`. Both stay alive as long as it can be called, because
  // the loop below has no exit of its own. The parameters are taken from the job as it stands when
  // a program is chained, not as it is now.
  frame.SetChainPrelude([&] {
    WritePostParameters(frame, hub.job);
    SetSymbolShown(frame.kernel, kAirgapMaskSymbol, false);
    hub.RestoreStartZoom();
  });

  hub.ShowJobPage();
  for (;;) {
    const Event event = WaitForPick(frame, hub.view);
    // Comes before the command, so a highlighted net lasts until the next pick, and showing
    // another net starts from a plain picture.
    hub.highlight.End();
    Dispatch(kCommands, hub, event);
  }
}

}  // namespace etchwork::postprocess
