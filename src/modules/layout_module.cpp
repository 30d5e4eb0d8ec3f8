/*
 * Sets up the screen and menu once, in the constructor, and then waits for one command at a time,
 * with CursorControl polled during the wait. ModuleSwitch turns an Alt key into a program name but
 * does not chain; that is left to its caller.
 */
#include "modules/layout_module.h"

#include <utility>

#include "modules/hand_over.h"
#include "modules/integrity.h"
#include "modules/units.h"
#include "platform/number_text.h"

namespace etchwork {
namespace {

// Another program's scratch slot, which would otherwise linger.
constexpr SlotId kScratchSlot{2011};

struct ModuleKey {
  char with_alt;
  std::string_view on_layout_side;
  std::string_view on_schematic_side;
  bool comes_back = false;
};

// Stands for the editor itself, and is compared again in ModuleSwitch to pick the editor's menu.
constexpr char kEditorKey = 'R';

constexpr ModuleKey kModuleKeys[] = {
    {kEditorKey, "LAYOUT", "SCHEMA"},  {'B', "QUERANTO", "QUERANTO"},
    {'N', "ROSKIL", "ROSKIL"},         {'E', "SAVONTI", "SAVONTI"},
    {'T', "VOBLIN", "PELUDRA"},        {'C', "HUXMERI", "MORVECK"},
    {'S', "TEMBROK", "TEMBROK", true}, {'I', "DALMISTO", "DALMISTO", true},
};

}  // namespace

std::string LibraryUsageText(Kernel& kernel) {
  return NumberText(kernel.GetLibraryUsage() / 10.0) + "%";
}

// The integrity word is updated on every call, even if no key matches. Alt-T, for example, gives
// VOBLIN on the layout side and PELUDRA on the schematic side.
std::optional<std::string_view> ModuleSwitch(Frame& frame) {
  Kernel& kernel = frame.kernel;
  MarkIntegrityWord(kernel);

  const int last_key = kernel.GetParameterWord(kParamLastKey);
  for (const ModuleKey& key : kModuleKeys) {
    if (AltKey(key.with_alt).AsWord() != last_key) continue;
    // Clearing the key keeps the same press from being matched again by a later call.
    kernel.SetParameterWord(kParamLastKey, 0);
    if (key.with_alt == kEditorKey) kernel.JumpToMenu(kEditorEditMenu);
    // Leaves this program's name for the modules marked as coming back, which can take it with
    // TakeReturnProgram.
    if (key.comes_back) SetReturnProgram(kernel, frame.name());
    return IsSchematicSide(kernel) ? key.on_schematic_side : key.on_layout_side;
  }
  return std::nullopt;
}

// The wait settings read options_ and not the parameter, which has been moved from by then. This
// relies on options_ being declared before wait_ in the class.
LayoutModule::LayoutModule(Frame& frame, LayoutModuleOptions options)
    : frame_(frame),
      kernel_(frame.kernel),
      options_(std::move(options)),
      wait_({.start = WaitStart::kClearKeyThenOverlay,
             .switches_modules = true,
             .drops_key = true,
             .tone = options_.sounds_commands ? std::optional(kWarningTone) : std::nullopt}),
      cursor_(frame) {
  frame_.EnterGraphics();
  kernel_.DeleteSlot(kScratchSlot);
  kernel_.JumpToMenu(options_.command_menu);
  kernel_.RepaintMenu();
  if (kernel_.GetParameter(kParamRedrawPending) != 0) RedrawScreen(kernel_);
  cursor_.InitViewMenus();
}

Event LayoutModule::WaitForCommand() {
  BeginCommandWait(frame_, wait_);
  FunctionStatusLine();
  // The parameter is 1 only while the wait below runs, and must be reset before the event is
  // handed out.
  kernel_.SetParameter(kParamAwaitingCommand, 1);
  const Event event = AwaitPickedItem(frame_, wait_, [this] { return cursor_.Poll(); });
  kernel_.SetParameter(kParamAwaitingCommand, 0);
  return event;
}

void LayoutModule::ReturnToEditor() {
  // The menu has to be set first, as ChainProgram does not return.
  kernel_.JumpToMenu(options_.return_menu);
  frame_.ChainProgram("LAYOUT");
}

void LayoutModule::FunctionStatusLine() {
  AnnotationWarning(frame_);
  // The callback gives tenths of a percent, so 125 is shown as 12.5.
  const double percent = options_.memory_used() / 10.0;
  kernel_.ShowStatusText("SELECT FUNCTION   memory used - " + FormatNumber(percent, 1) + "%");
}

}  // namespace etchwork
