/*
 * Sets up and holds the session in which a device is edited: it notes the side and zoom, prepares
 * the screen and moves to a scratch page. Waiting for a command goes through Poll, which serves
 * the view menu itself and passes other events on. The flag is_editing, set by BeginEditing and
 * cleared by ShowMainMenu, decides whether the zoom keys work. Leave chains to another program,
 * and the prelude set in the constructor undoes the set-up.
 */
#include "library/device_editor/device_editor.h"

#include <array>

#include "modules/command_wait.h"
#include "modules/library_files.h"
#include "modules/units.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library::tanfel {
namespace {

constexpr std::size_t kMostDeviceDirectories = 11;

// By ParamDeviceReturn.
constexpr std::array<std::string_view, 3> kCallers = {"RAVOTS", "LAYOUT", "SCHEMA"};

// The schematic side has no use for the layers from this one on.
constexpr int kSchematicLayerCount = 12;

constexpr MenuItem kVisibleMarkItem{kMarkMenu, 6};
constexpr MenuItem kInvisibleMarkItem{kMarkMenu, 4};

constexpr CommandWait kWait = {.start = WaitStart::kInputOnly, .tone = kHotFieldClick};

// The kernel knows the symbol directory of the current side; that of the other side has to come
// from the set-up.
Directories FirstDirectories(Kernel& kernel, const SetupDirectories& setup) {
  const bool schematic = IsSchematicSide(kernel);
  const std::string of_side = kernel.GetSystemString(SystemString::kSymbolDirectory);
  return {.devices = kernel.GetSystemString(SystemString::kDeviceDirectory),
          .layout_symbols = schematic ? setup.layout_symbols : of_side,
          .schematic_symbols = schematic ? of_side : setup.schematic_symbols};
}

std::string NumberUnlessZero(int value) { return value == 0 ? "" : NumberText(value); }

}  // namespace

DeviceEditor::DeviceEditor(Frame& frame, const SetupDirectories& setup)
    : frame(frame),
      kernel(frame.kernel),
      dialogue(frame.dialogue),
      view(frame, {.menu = kViewMenu}),
      scratch(kernel),
      drawing(frame),
      directories(FirstDirectories(kernel, setup)),
      device_directories(frame.files, kDeviceLibraryList, kMostDeviceDirectories),
      is_one_shot(kernel.GetParameter(kParamDeviceJob) != 0) {
  // Both are read before PrepareDisplay, which overwrites the side; afterwards the old value would
  // be lost.
  const int side = kernel.GetParameter(kParamSide);
  const int zoom = kernel.GetParameter(kParamViewZoom);
  // The function keeps a pointer to this editor, so the editor has to live until the last chain.
  // It is set before the scratch page is entered, so that a chain from there on can leave the
  // page.
  frame.SetChainPrelude([this, side, zoom] {
    scratch.LeaveScratchPage();
    kernel.SetParameter(kParamSide, side);
    kernel.SetParameter(kParamViewZoom, zoom);
  });

  PrepareDisplay(IsSchematicSide(kernel));
  scratch.EnterScratchPage();
}

// Whichever side the suite is on, a device is drawn as a schematic is.
void DeviceEditor::PrepareDisplay(bool schematic) {
  for (const Layer layer : kAllLayers) {
    // On the schematic side layer 11 is still shown and layer 12 is not; otherwise no layer is
    // hidden.
    kernel.SetLayerShown(layer, !schematic || LayerNumber(layer) < kSchematicLayerCount);
  }
  kernel.SetParameter(kParamSide, 1);
  kernel.SetParameter(kParamNonBoardView, 0);
  kernel.SetParameter(kParamDisplayToggles.option, 0);
  kernel.SetParameter(kParamDisplayToggles.true_widths, 0);
  kernel.DrawToScreen();
  view.SetView({}, kStandardZoom);
  view.RestoreZoom();
  kernel.BeginDraw();
}

Event DeviceEditor::Poll(const PollMode& mode) {
  Event event = kernel.PollEvent(mode);
  if (is_editing) view.KeyZoom(event.at);
  if (event.ready && event.menu == kViewMenu) {
    // Item 0 runs no command, yet its event is used up like the others of this menu.
    if (event.item != 0) view.ViewCommand(event);
    event.ready = false;
  }
  return event;
}

Event DeviceEditor::WaitForCommand() {
  return AwaitCommand(frame, kWait, [this] { return Poll(); });
}

std::string DeviceEditor::AskWord(std::string_view prompt, int length) {
  const Answer answer = dialogue.PromptLine(prompt);
  dialogue.ClearMessage();
  // The length is applied first: with length 4, "AB CDE" becomes "AB C" and then "AB".
  return CutAtBlank(FirstCharacters(answer.text, length));
}

void DeviceEditor::ShowWorkingValues() {
  const auto or_else = [](const std::string& name, const char* none) {
    return name.empty() ? none : name;
  };
  // The prefix and the group symbol stand in two menus each, so they are set together here; after
  // a change of the values this call brings the captions back in step. A group count of 0 gives
  // "Grps:" alone, 3 gives "Grps:3".
  const std::pair<MenuItem, std::string> captions[] = {
      {{kCreateMenu, 15}, "Grps:" + NumberUnlessZero(values.group_count)},
      {{kCreateMenu, 13}, or_else(values.reference, "Lrf:")},
      {{kCreateMenu, 11}, "Prfx:" + values.prefix},
      {{kCreateMenu, 9}, or_else(values.group_symbol, "S:")},
      {{kDeviceMenu, 6}, "Prfx:" + values.prefix},
      {{kDeviceMenu, 2}, values.name},
      {{kGroupsMenu, 9}, or_else(values.group_symbol, "S:")},
      {{kPinsMenu, 5}, "Swl:" + NumberUnlessZero(values.swap_level)},
  };
  for (const auto& [item, caption] : captions) kernel.SetCaption(item, caption);
  kernel.SelectMenuItem(values.mark == PinMark::kVisible ? kVisibleMarkItem : kInvisibleMarkItem);
}

void DeviceEditor::ShowMainMenu() {
  is_editing = false;
  frame.EnterGraphics();
  kernel.ClearView();
  kernel.SelectMenuItem({kMainMenu, 0});
  kernel.JumpToMenu(kMainMenu);
}

void DeviceEditor::BeginEditing() {
  is_editing = true;
  view.SetView({}, kStandardZoom);
  view.RestoreZoom();
  view.Redraw();
  kernel.SelectMenuItem({kDeviceMenu, 0});
  kernel.JumpToMenu(kDeviceMenu);
}

void DeviceEditor::DropDevice() {
  scratch.ClearDeviceDrawing();
  // This also restores the defaults, such as the prefix IC and visible marks.
  values = {};
}

void DeviceEditor::Leave() {
  // Read before the parameter is cleared below. A value of 1 gives LAYOUT, and one past the end of
  // the table gives the first entry.
  const std::size_t caller = kernel.GetParameter(kParamDeviceReturn);
  kernel.SetParameter(kParamDeviceReturn, 0);
  kernel.SetParameter(kParamDeviceJob, 0);
  kernel.SetParameter(kParamRedrawPending, 1);
  frame.ChainProgram(caller < kCallers.size() ? kCallers[caller] : kCallers.front());
}

}  // namespace etchwork::library::tanfel
