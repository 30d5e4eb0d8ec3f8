/*
 * Ties the menu items of the trace editor to the functions that carry them out. RunVoblin sets up
 * the frame and the editor, then waits for one command after another and looks each up in
 * kCommands by menu and item. Commands share the one TraceEditor, so whatever an edit leaves in it
 * is there for the next.
 */
#include "editing/traces/voblin.h"

#include "editing/traces/commands.h"
#include "modules/command_table.h"
#include "modules/layout_module.h"

namespace etchwork::editing::traces {
namespace {

constexpr ProgramOptions kProgram = {
    .name = "VOBLIN",
    .traps = {.keys = kAllFunctionKeys},
};

// Declared ahead because the table below names them.
void MoveAtCursor(TraceEditor& editor, Point cursor);
void CloseSettingsMenu(TraceEditor& editor);
void ReturnToEditor(TraceEditor& editor);

// A menu and item lead to one function, but a function may serve several items, as ShowNet does.
constexpr Command<TraceEditor> kCommands[] = {
    {{kTracesMenu, 15}, ShowNet},
    {{kTracesMenu, 14}, DrawNewTraces},
    {{kTracesMenu, 12}, InsertPoints},
    {{kTracesMenu, 11}, MoveAtCursor},
    {{kTracesMenu, 10}, DeleteAtCursor},
    {{kTracesMenu, 9}, DisconnectPin},
    {{kTracesMenu, 8}, MakeShortcut},
    {{kTracesMenu, 6}, AddVia},
    {{kTracesMenu, 4}, RoundPickedCorner},
    {{kTracesMenu, kLeaveItem}, ReturnToEditor},

    {{kChangeMenu, 13}, ChangeTraceWidth},
    {{kChangeMenu, 12}, ChangeTraceLayer},
    {{kChangeMenu, 11}, ChangeSegmentWidth},
    {{kChangeMenu, 10}, ChangeSegmentLayer},
    {{kChangeMenu, 7}, EditViaDefaults},

    {{kNetsMenu, 15}, ShowNet},
    {{kNetsMenu, 12}, CopyTrace},
    {{kNetsMenu, 11}, SplitNet},
    {{kNetsMenu, 10}, NameNet},
    {{kNetsMenu, 4}, MarkDividedNets},
    {{kNetsMenu, 3}, FindDividedNet},
    {{kNetsMenu, 2}, TestNet},

    {{kReconnectMenu, 12}, ReconnectAllNets},
    {{kReconnectMenu, 10}, ReconnectNet},

    {{kEditorLayerMenu, kAnyItem}, CloseSettingsMenu},
    {{kEditorWidthMenu, kAnyItem}, CloseSettingsMenu},
};

// Segments run right up to their points and vias, so these get the first chance; a segment tried
// first would catch the clicks meant for them. It also comes last because its pick cancels the
// command on a miss, which is right only when all three have failed.
void MoveAtCursor(TraceEditor& editor, Point cursor) {
  if (const auto point = editor.kernel.PickBendPoint(cursor, LayerFilter::Any())) {
    MovePoint(editor, *point);
  } else if (const auto via = editor.kernel.FindViaInBox(editor.WindowAt(cursor))) {
    MoveVia(editor, *via);
  } else if (const auto hit = editor.PickSegmentOrCancel(cursor)) {
    MoveSegment(editor, *hit, cursor);
  }
}

// Outside a command no wait is running that would close the menu after a choice.
void CloseSettingsMenu(TraceEditor& editor) { editor.kernel.CloseMenu(); }

void ReturnToEditor(TraceEditor& editor) { editor.module.ReturnToEditor(); }

}  // namespace

}  // namespace etchwork::editing::traces

namespace etchwork {

void RunVoblin(Machine& machine) {
  namespace traces = editing::traces;
  // Must outlive the editor, which keeps references into it, and the prelude, which captures it.
  Frame frame(machine, traces::kProgram);
  frame.SetChainPrelude([&frame] { frame.kernel.SetParameterWord(kParamLastKey, 0); });
  traces::TraceEditor editor(frame);
  // The loop has no exit of its own.
  for (;;) Dispatch(traces::kCommands, editor, editor.module.WaitForCommand());
}

}  // namespace etchwork
