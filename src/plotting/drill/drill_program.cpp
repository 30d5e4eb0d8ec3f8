/*
 * Starts a drill program, checks that it has what it needs, and handles its menu of patches.
 * StartDrillProgram registers what must be put back before a chain, so it belongs ahead of
 * anything that may give up. RequireBoard and RequireJob either return their data or leave through
 * GiveUp.
 */
#include "plotting/drill/drill_program.h"

#include "modules/board_name.h"
#include "postprocess/frame/layer_view.h"
#include "postprocess/frame/menu_loop.h"

namespace etchwork::plotting {
namespace {

constexpr int kFirstPatchItem = 5;
constexpr int kReadingTime = 1500;  // Milliseconds; the next program wipes the message line.

}  // namespace

void StartDrillProgram(Frame& frame, std::initializer_list<ByteParameter> parameters) {
  Kernel& kernel = frame.kernel;
  const int zoom = postprocess::StartPlotProgram(frame);
  // The zoom and the layer states are captured by value now, before the display is changed below;
  // the kernel is held by reference and must outlive the prelude.
  frame.SetChainPrelude([&kernel, zoom, layers = postprocess::SaveLayerStates(kernel, parameters)] {
    postprocess::RestoreLayerStates(kernel, layers);
    kernel.SetParameter(kParamViewZoom, zoom);
    kernel.SelectPage(kBoardPage);
  });
  kernel.SetParameter(kParamDisplayToggles.true_widths, 0);
  kernel.SelectPage(kBoardPage);
}

void GiveUp(Frame& frame, std::string_view reason, std::string_view program) {
  frame.dialogue.BeepMessage(reason);
  frame.clock.Pause(kReadingTime);
  DeleteToolSlots(frame.kernel);

  // BRELVAN loads no menus, and cannot run on ours.
  frame.LoadMenuFiles(program);
  frame.ChainProgram(program);
}

Box RequireBoard(Frame& frame, std::string_view program) {
  const auto outline = ReadBoardName(frame.kernel).outline;
  // GiveUp does not return, so the outline is there when it is dereferenced.
  if (!outline) GiveUp(frame, "Board undefined", program);
  return outline->box;
}

postprocess::JobParameters RequireJob(Frame& frame) {
  const auto job = postprocess::ReadJobParameters(frame.kernel);
  if (!job) GiveUp(frame, "No artwork data", "BRELVAN");
  return *job;
}

void MarkPatches(Kernel& kernel, PatchSelection selected) {
  for (int category = 0; category < kPatchCount; ++category) {
    kernel.CheckMenuItem({kPatchMenu, kFirstPatchItem + category}, selected[category]);
  }
}

void TogglePatch(Kernel& kernel, const Event& event, PatchSelection& selected) {
  // Item 5 is category 0 and item 7 is category 2. Items outside the patches change nothing, but
  // the marks are set again all the same.
  const int category = event.item - kFirstPatchItem;
  if (category >= 0 && category < kPatchCount) selected.flip(category);
  MarkPatches(kernel, selected);
}

}  // namespace etchwork::plotting
