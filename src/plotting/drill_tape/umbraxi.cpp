/*
 * Runs the drill tape program as an endless loop over the user's picks. A pick is looked up in the
 * command table, whose handlers share one TapeJob that lasts as long as the loop. A pick that the
 * table does not know goes to ChooseTapeSetting. The loop has no end of its own: Leave saves the
 * parameters and chains to the next program.
 */
#include "plotting/drill_tape/umbraxi.h"

#include "modules/command_table.h"
#include "modules/cursor_control.h"
#include "plotting/drill_tape/make_tape.h"
#include "plotting/drill_tape/tape_job.h"
#include "postprocess/frame/menu_loop.h"

namespace etchwork::plotting {
namespace {

constexpr ProgramOptions kOptions = DrillProgramOptions("UMBRAXI");

void Leave(TapeJob& job) {
  // The parameters are saved and the tool slots deleted before the chain, which hands over to
  // another program.
  WriteDrillParameters(job.frame, job.parameters);
  DeleteToolSlots(job.kernel);
  job.frame.ChainProgram("HOLBRIK");
}

void ChoosePatch(TapeJob& job, const Event& event) { TogglePatch(job.kernel, event, job.patches); }

void ToggleLayer(TapeJob& job, const Event& event) {
  ToggleMenuItem(job.frame, event);
  job.view.Redraw();
}

// Every other item is the choice of a setting.
constexpr Command<TapeJob> kCommands[] = {
    {{kMakeTapeMenu, 10}, MakeTape},
    {{kTapeMenu, 1}, Leave},

    {kTapeDirectoryField, ChangeTapeDirectory},
    {kTapeNameField, ChangeTapeName},
    {kFormatField, ChangeNumberFormat},
    {{kToolsMenu, kAnyItem}, ChooseSingleTool},
    {{kReportUnitMenu, kAnyItem}, ChooseReportUnit},
    {{kTapeTextsMenu, kAnyItem}, EditTapeText},
    {{kPatchMenu, kAnyItem}, ChoosePatch},

    {{kTapeStepMenus.mode, kAnyItem}, ChangeTapeSteps},
    {{kTapeStepMenus.shift, kAnyItem}, ChangeTapeSteps},
    {{kTapeStepMenus.steps, kAnyItem}, ChangeTapeSteps},
    {{kLayerListMenu, kAnyItem}, ToggleLayer},
};

}  // namespace

void RunUmbraxi(Machine& machine) {
  Frame frame(machine, kOptions);
  StartDrillProgram(frame, {kParamSerialSpeed, kParamSerialParity, kParamSerialDataBits});
  TapeJob job(frame);
  for (;;) {
    const Event event = postprocess::WaitForPick(frame, job.view);
    // A new menu item needs its own entry in the table, or it is taken for the choice of a
    // setting.
    if (!Dispatch(kCommands, job, event)) ChooseTapeSetting(job, event);
  }
}

}  // namespace etchwork::plotting
