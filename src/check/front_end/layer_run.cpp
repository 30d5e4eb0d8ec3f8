/*
 * Checks the ticked layers one after another through a separate processor, with files as the means
 * of exchange. For each layer it writes the parameters and the copper, runs the processor and
 * chains to the program under its own name. The pending layer is kept in a kernel parameter
 * meanwhile, where ResumeLayerCheck finds it, marks the errors and goes on with the next layer.
 * Each layer loses its tick before its copper is gathered, so the round comes to an end.
 */
#include "check/front_end/layer_run.h"

#include <optional>
#include <utility>
#include <vector>

#include "check/front_end/check_window.h"
#include "check/front_end/collector.h"
#include "check/front_end/error_marks.h"
#include "check/front_end/file_failure.h"
#include "modules/settings_file.h"
#include "platform/text.h"

namespace etchwork::check {
namespace {

constexpr std::string_view kParameterFile = "CHECK.PRM";
constexpr std::string_view kPadFile = "C_PAD.TMP";
constexpr std::string_view kTraceFile = "C_TRC.TMP";
constexpr std::string_view kErrorFile = "C_ERR.TMP";

constexpr int kTopLayerItem = 16;
constexpr int kBottomLayerItem = 3;
constexpr int kNoLayerPending = 0;
constexpr int kEditorMainMenu = 0;

// The table gives the order of the run. With the unconnected vias ahead of the traces, a via on a
// trace would be collected twice, once under a made-up net.
constexpr std::pair<std::string_view, void (Collector::*)()> kStages[] = {
    {" - pads & associated conductors", &Collector::CollectPads},
    {" - traces & associated vias", &Collector::CollectTraces},
    {" - unconnected vias", &Collector::CollectFreeVias},
    {" - ground planes", &Collector::CollectPlanes},
    {" - uconnected conductors", &Collector::CollectFreeConductors},
    {" - text boxes", &Collector::CollectTextBoxes},
};

struct TickedLayer {
  MenuItem item;
  Layer layer;
  std::string name;
};

std::optional<TickedLayer> NextCheckLayer(Checker& checker) {
  // The search starts at the highest item each time, which works because finished layers have lost
  // their ticks. It beeps when none is left, so the normal end of a round is heard too.
  for (int number = kTopLayerItem; number >= kBottomLayerItem; --number) {
    const MenuItem item{kLayerSelectionMenu, number};
    const MenuCell cell = checker.kernel.GetMenuCell(item);
    if (!cell.checked) continue;
    // The layer comes from the value of the menu cell and not from the item's number.
    return TickedLayer{item, LayerOf(cell.value), TrimmedRight(checker.kernel.GetCaption(item))};
  }
  checker.frame.speaker.Beep();
  return std::nullopt;
}

Result<void> WriteCheckParameters(Checker& checker) {
  Kernel& kernel = checker.kernel;
  const CheckParameters parameters{ProgramFile(kernel, kPadFile), ProgramFile(kernel, kTraceFile),
                                   ProgramFile(kernel, kErrorFile),
                                   checker.settings.ClearancesInForce()};
  return checker.frame.files.WriteFile(ProgramFile(kernel, kParameterFile),
                                       ParameterFileText(parameters));
}

Result<void> WriteCheckFiles(Frame& frame, const LayerCopper& copper) {
  const auto pads =
      frame.files.WriteFile(ProgramFile(frame.kernel, kPadFile), PackPads(copper.pads));
  if (!pads) return pads;
  return frame.files.WriteFile(ProgramFile(frame.kernel, kTraceFile), PackTraces(copper.traces));
}

// Gives the failure, if there is one. The old error file must go, or a processor that fails would
// leave the verdict on another layer in place.
std::optional<std::string> CreateCheckFiles(Checker& checker) {
  const auto parameters = WriteCheckParameters(checker);
  if (!parameters) return FailureText(Step::kParameters, parameters.error());

  // Writing empty files first shows whether they can be made at all, while the layer still has its
  // tick and its old error marks.
  const auto created = WriteCheckFiles(checker.frame, {});
  if (!created) return FailureText(Step::kCreateFiles, created.error());

  const auto removed = checker.frame.files.Remove(ProgramFile(checker.kernel, kErrorFile));
  // No old error file is as good as one removed.
  if (removed || removed.error() == Error::kFileNotFound) return std::nullopt;
  return FailureText(Step::kRemoveErrors, removed.error());
}

LayerCopper CollectLayer(Checker& checker, const TickedLayer& ticked) {
  Collector collector(checker.kernel, checker.settings, ticked.layer);
  checker.kernel.ShowStatusText("Generating Dbase for Clearance Check");
  for (const auto& [what, collect] : kStages) {
    checker.frame.dialogue.ShowMessage(ticked.name + std::string(what));
    (collector.*collect)();
  }
  checker.kernel.ShowStatusText("");
  // The result is a copy, since the collector ends with this function.
  return collector.copper();
}

// By now the tick and the old marks are gone, so the run cannot go back to the menu as if nothing
// had happened. The window is switched off in memory only, as nothing here saves the settings.
[[noreturn]] void AbandonRun(Checker& checker, Error error) {
  Frame& frame = checker.frame;
  frame.speaker.Beep();
  frame.dialogue.PromptLine("ERR: " + FailureText(Step::kWriteRecords, error) + "  <ENTER>");
  HideWindow(checker);
  RemoveCheckTempFiles(frame);
  LeaveForEditor(frame);
}

// Returns, with a message, only when the files cannot be made. The layer then keeps its tick.
std::string CheckLayer(Checker& checker, const TickedLayer& ticked) {
  Frame& frame = checker.frame;
  Kernel& kernel = checker.kernel;
  if (const auto failure = CreateCheckFiles(checker)) {
    frame.speaker.Beep();
    return "ERR: " + *failure;
  }

  kernel.SetMenuItemState(ticked.item, 0);
  // The old marks must go before the copper is gathered, or CollectTextBoxes would take them for
  // texts on the layer and put boxes round them.
  DeleteErrorTexts(kernel, ticked.layer);
  const auto written = WriteCheckFiles(frame, CollectLayer(checker, ticked));
  if (!written) AbandonRun(checker, written.error());

  // This has to be set before the program chains, since it is all that tells the next start which
  // layer the error file is about.
  kernel.SetParameter(kParamCheckLayer, LayerNumber(ticked.layer));
  kernel.SetParameter(kParamRedrawPending, 1);
  frame.dialogue.ShowMessage("CLEARANCE CHECK for " + ticked.name);

  // However the processor fails, it shows in the error file, or in the lack of one.
  static_cast<void>(frame.programs.RunChild("BOFRIMAN", {ProgramFile(kernel, kParameterFile)}));
  // Control does not come back from here, which is why no message is returned.
  frame.ChainProgram(frame.name());
}

}  // namespace

void RunLayerCheck(Checker& checker) {
  Dialogue& dialogue = checker.frame.dialogue;
  const auto ticked = NextCheckLayer(checker);
  // NextCheckLayer has already beeped, so the message comes without a sound of its own.
  if (!ticked) return dialogue.ShowMessage("No layer(s) selected for CLEARANCE CHECK");

  RemoveCheckTempFiles(checker.frame);
  // This is asked before CheckLayer, so the layer keeps its tick and its old marks when all three
  // tests are off.
  if (checker.settings.ClearancesInForce() == Clearances{}) {
    return dialogue.BeepMessage("No test type selected");
  }
  dialogue.ShowMessage(CheckLayer(checker, *ticked));
}

std::string ResumeLayerCheck(Checker& checker) {
  Kernel& kernel = checker.kernel;
  const int pending = kernel.GetParameter(kParamCheckLayer);
  if (pending == kNoLayerPending) return "";

  // Cleared at once, so that a later start does not mark the same errors again.
  kernel.SetParameter(kParamCheckLayer, kNoLayerPending);
  // The errors must be read before the next CheckLayer, which removes their file.
  MarkCheckErrors(checker.frame, ProgramFile(kernel, kErrorFile), LayerOf(pending));
  const auto ticked = NextCheckLayer(checker);
  return ticked ? CheckLayer(checker, *ticked) : "All selected layers CHECKED  ";
}

// Takes all the .TMP files that the search finds, not just the three named above. Failures are
// passed over, because CheckLayer creates or removes its own files again and reports what goes
// wrong there.
void RemoveCheckTempFiles(Frame& frame) {
  const auto names = frame.files.Search(ProgramFile(frame.kernel, "*.TMP"));
  if (!names) return;
  for (const std::string& name : *names) {
    static_cast<void>(frame.files.Remove(ProgramFile(frame.kernel, name)));
  }
}

void LeaveForEditor(Frame& frame) {
  // The menu is chosen first, as nothing after the chaining would run.
  frame.kernel.JumpToMenu(kEditorMainMenu);
  frame.ChainProgram("LAYOUT");
}

}  // namespace etchwork::check
