/*
 * Runs the dimensioning program: a loop waits for a menu event, finds it in a command table and
 * calls its handler with the one Dimensioner that all handlers share. Function keys are served
 * inside the wait and so do not go through the table. The two handlers that hand over to another
 * program write the settings first, for the next run to find.
 */
#include "editing/dimensions/torneb.h"

#include "editing/dimensions/dimension_commands.h"
#include "editing/dimensions/dimensioner.h"
#include "editing/dimensions/placing.h"
#include "editing/dimensions/point_sources.h"
#include "library/symbol_core/command_loop.h"
#include "library/symbol_core/picking.h"
#include "modules/command_table.h"
#include "modules/command_wait.h"
#include "modules/cursor_control.h"
#include "modules/hand_over.h"

namespace etchwork::editing::dimensions {
namespace {

constexpr ProgramOptions kProgram = {
    .name = "TORNEB",
    .traps = library::kEditorTraps,
    .dialogue = {.question_menu = 80, .no_more_items = "No more dimensions accepted"},
    .answers_missing_module = true,
};

// Named because the command table and SetDisplayOption must agree on the item: the handler
// compares the event with it.
constexpr MenuItem kTrueWidthItem{kDisplayMenu, 7};
constexpr MenuItem kThinLinesItem{kDisplayMenu, 5};

// ParamSymbolEditCaller: the symbol editor comes back here.
constexpr int kDimensioningCaller = 2;

void ServeView(Dimensioner& dims, const Event& event) { dims.editor.view.ViewCommand(event); }
void ServeGrid(Dimensioner& dims, const Event& event) { dims.editor.grids.GridCommand(event); }
void ToggleLayer(Dimensioner& dims, const Event& event) { ToggleMenuItem(dims.frame, event); }

void SetReference(Dimensioner& dims, const Event& event) {
  library::SetDistanceReference(dims.editor, event);
}

// Serves both width items: true widths go on for one and off for the other, so this sets a state
// and does not toggle it. The redraw is needed because what is on the screen was drawn under the
// earlier setting.
void SetDisplayOption(Dimensioner& dims, const Event& event) {
  dims.kernel.SetParameter(kParamDisplayToggles.true_widths, event.Is(kTrueWidthItem));
  dims.editor.RedrawScreen();
}

// Declared ahead because the table below names them, while their bodies follow SaveSettings.
void EditInSymbolEditor(Dimensioner& dims);
void ReturnToLayout(Dimensioner& dims);

// Pairs a menu item with its handler. A kAnyItem row gives a whole menu to one handler, which
// tells the items apart by the event it gets. Handlers take the Dimensioner alone or with the
// event or the cursor's point, as each one needs.
constexpr Command<Dimensioner> kCommands[] = {
    {{kMainMenu, 1}, ReturnToLayout},
    {{kMainMenu, 5}, ClearAllDimensions},
    {{kMainMenu, 6}, DeleteDimension},
    {{kMainMenu, 7}, EditInSymbolEditor},
    {{kMainMenu, 13}, EditDimensionText},
    {{kMainMenu, 14}, EditDimensionText},
    {{kGridMenu, kAnyItem}, ServeGrid},
    {{kViewMenu, kAnyItem}, ServeView},
    {kTrueWidthItem, SetDisplayOption},
    {kThinLinesItem, SetDisplayOption},
    {{kSettingsMenu, 4}, EnterStoredExtraText},
    {{kSettingsMenu, 7}, ChangeArrowValue},
    {{kSettingsMenu, 9}, ChangeArrowValue},
    {{kUnitMenu, 13}, ShowInInches},
    {{kUnitMenu, 14}, ShowInMillimetres},
    {{kAddMenu, 2}, PlaceAngularDimension},
    {{kAddMenu, 3}, AddLinearDimension},
    {{kAddMenu, 4}, DimensionOfElement},
    {{kAddMenu, 9}, AddTypedPoint},
    {{kAddMenu, 10}, AddPointAtCursor},
    {{kAddMenu, 11}, AddPointAtCentre},
    {{kAddMenu, 12}, AddPointAtEnd},
    {{kAddMenu, 13}, AddPointAtPad},
    {{kAddMenu, 14}, AddPointAtTraceEnd},
    {{kReferenceMenu, kAnyItem}, SetReference},
    {{kVisibilityMenu, 11}, ShowDimensions},
    {{kVisibilityMenu, 9}, HideDimensions},
    {{kLayerListMenu, kAnyItem}, ToggleLayer},
};

// Keeps the settings of this run for the next.
void SaveSettings(Dimensioner& dims) { WriteDimensionSettings(dims.frame, dims.Settings()); }

void EditInSymbolEditor(Dimensioner& dims) {
  Kernel& kernel = dims.kernel;
  SaveSettings(dims);
  // The hidden flag must go before the drawing below, since the dimensions may have been hidden
  // when the command was picked.
  kernel.SetSymbolFlags(kDimensionSymbol, ClearBits(kSymbolHidden));
  kernel.Redraw(Pen::kDraw);
  kernel.DrawSymbolElements(kDimensionSymbol, kAllElements);
  PrepareDirectSymbolEdit(kernel, kDimensionSymbol, SymbolEditReturn::kCaller);
  kernel.SetParameter(kParamSymbolEditCaller, kDimensioningCaller);
  dims.frame.ChainProgram("RAVOTS");
}

void ReturnToLayout(Dimensioner& dims) {
  SaveSettings(dims);
  // The view belongs to this run's Dimensioner, so its zoom is put into a kernel parameter before
  // the next program takes over.
  dims.kernel.SetParameter(kParamViewZoom, dims.editor.view.zoom());
  dims.kernel.SetParameter(kParamSymbolEditReturn, 0);
  dims.frame.ChainProgram("LAYOUT");
}

constexpr CommandWait kWait = {.start = WaitStart::kOverlayThenClearKey,
                               .tone = library::kEditorTick,
                               .clears_message = false};

// Gets whatever TakeFunctionKey returned, unchecked, at every poll, so values without a case must
// do nothing and make no sound. F7 only sets a flag for a later pick, and F10 drops the control
// points gathered so far.
void ServeKey(library::SymbolEditor& editor, FunctionKey key) {
  switch (key) {
    case kF3:
      editor.RedrawScreen();
      break;
    case kF7:
      editor.confirm_next_pick = true;
      editor.Tick();
      break;
    case kF10:
      editor.control_points.Clear();
      editor.Tick();
      break;
    default:
      break;
  }
}

// Serves the keys of the main loop until an item is picked.
Event WaitForCommand(Dimensioner& dims) {
  library::SymbolEditor& editor = dims.editor;
  return AwaitCommand(dims.frame, kWait, [&editor] {
    // The event is fetched first but returned last, so a key taken in the same round as a pick is
    // served before that pick's command runs.
    const Event event = library::PollForCommand(editor);
    ServeKey(editor, editor.kernel.TakeFunctionKey());
    return event;
  });
}

}  // namespace
}  // namespace etchwork::editing::dimensions

namespace etchwork {

void RunTorneb(Machine& machine) {
  namespace dimensions = editing::dimensions;
  Frame frame(machine, dimensions::kProgram);
  // The Dimensioner is built on the frame, so it must be declared after it; it is then also
  // destroyed before it.
  dimensions::Dimensioner dims(frame);
  // The loop has no exit of its own: the program is left through a handler that chains to another
  // one.
  for (;;) Dispatch(dimensions::kCommands, dims, dimensions::WaitForCommand(dims));
}

}  // namespace etchwork
