/*
 * Holds what the library commands share: the side in force, the directory lists and the layers
 * shown at the start. ShowMainMenu and GiveUp bring a command back to the main menu, with the view
 * cleared and those layers restored, while LeaveFor ends the program by chaining to another. The
 * side is determined once, in the constructor, and decides on the symbol list, the zoom and the
 * extension.
 */
#include "library/hub/hub.h"

#include "modules/hand_over.h"
#include "modules/layout_module.h"
#include "modules/library_files.h"
#include "modules/units.h"
#include "platform/text.h"

namespace etchwork::library::hub {
namespace {

// Elements with this mark are drawn over a schematic symbol once more.
constexpr int kSchematicExtras = 16;

}  // namespace

// In the class, schematic has to stay declared after kernel and before symbol_directories: members
// are initialised in that order, and each of these uses the one before.
Hub::Hub(Frame& frame)
    : frame(frame),
      kernel(frame.kernel),
      dialogue(frame.dialogue),
      schematic(IsSchematicSide(kernel)),
      symbol_directories(frame.files, schematic ? kSchematicLibraryList : kLayoutLibraryList),
      device_directories(frame.files, kDeviceLibraryList) {
  for (const Layer layer : kAllLayers) {
    layers_shown_[LayerNumber(layer)] = kernel.GetLayerShown(layer).shown;
  }
}

void Hub::ShowMainMenu() {
  kernel.SetParameter(kParamDeviceJob, 0);
  kernel.SetParameterWord(kParamSymbolEditId, 0);
  for (const Layer layer : kAllLayers) {
    kernel.SetLayerShown(layer, layers_shown_[LayerNumber(layer)]);
  }

  frame.EnterGraphics();
  kernel.ClearView();
  kernel.SetMenuParent(kMainMenu, kMainMenu);
  dialogue.ShowMessage("LIB MEMORY USED IN" + LibraryUsageText(kernel));
}

void Hub::GiveUp(std::string_view reason) {
  // Comes first, as its memory report would otherwise replace the reason.
  ShowMainMenu();
  dialogue.BeepMessage(reason);
}

Event Hub::WaitForItem(const CommandWait& wait) {
  return AwaitCommand(frame, wait, [this] { return kernel.PollEvent(); });
}

std::optional<std::string> Hub::AskName(std::string_view prompt) {
  const Answer answer = dialogue.PromptLine(prompt);
  dialogue.ClearMessage();
  // Blanks alone count as no name.
  if (IsBlank(answer.text)) return std::nullopt;
  return FirstCharacters(answer.text, kNameLength);
}

void Hub::ShowLibrarySymbol(SymbolId symbol, int zoom) {
  kernel.BeginDraw();
  kernel.SetDriverOrigin({});
  kernel.SetView(kernel.GetPadBox(symbol).Centre(), zoom);
  kernel.ClearView();
  kernel.Redraw(Pen::kDraw);
  kernel.SetParameter(kParamNonBoardView, 1);
  kernel.SetParameterWord(kParamSymbolEditId, symbol.number());
  kernel.ShowScene();
  if (schematic) kernel.DrawSymbolElements(symbol, kSchematicExtras);
}

void Hub::ShowTrueWidthsOnLayout() {
  kernel.SetParameter(kParamDisplayToggles.true_widths, schematic ? 0 : 1);
}

SymbolId Hub::Install(SymbolId symbol, std::string_view name,
                      const std::optional<Symbol>& replaced) {
  kernel.RenameSymbol(symbol, name);
  if (!replaced) return symbol;

  // The id must be free before it is handed on. If symbol 7 replaces symbol 3, then 3 is deleted,
  // 7 is renumbered to 3, and the caller has to go on with the returned 3.
  kernel.DeleteSymbol(replaced->id);
  kernel.RenumberSymbol(symbol, replaced->id);
  return replaced->id;
}

void Hub::LeaveFor(std::string_view program) {
  // Set beforehand, since nothing after ChainProgram runs.
  kernel.SetParameter(kParamRedrawPending, 1);
  frame.ChainProgram(program);
}

void Hub::LeaveForEditor() {
  const EditCaller caller = GetEditCaller(kernel);
  if (caller == EditCaller::kGerberEditor) LeaveFor("MELSTOKA");
  if (caller == EditCaller::kDimensioning) LeaveFor("TORNEB");
  LeaveFor(EditorOfSide(kernel));
}

EditCaller GetEditCaller(Kernel& kernel) {
  // The value is not checked; one outside the enum makes LeaveForEditor choose the editor of the
  // side.
  return static_cast<EditCaller>(kernel.GetParameter(kParamSymbolEditCaller));
}

}  // namespace etchwork::library::hub
