/*
 * Leaves the editor by chaining to another program, which does not return. Before that each way
 * out cleans the symbol up and sets the kernel parameters through which the programs pass on what
 * to do next.
 */
#include "library/symbol_editor/exits.h"

#include "library/symbol_core/clean_up.h"
#include "library/symbol_core/connectivity.h"
#include "modules/hand_over.h"

namespace etchwork::library::sirmak {
namespace {

// The values of ParamSymbolEditCaller.
constexpr int kSchematicCaller = 1;
constexpr int kDimensionsCaller = 2;

void CleanUp(SymbolEditor& editor, std::string_view message) {
  editor.dialogue.ShowMessage(message);
  RestoreAttributeTexts(editor);
  RemoveDegenerateElements(editor);
}

// What is to follow the edit decides first; the caller parameter counts only when neither of those
// two values is set. Any other caller leads to the editor of the current side.
std::string_view CallerOfDirectEdit(Kernel& kernel) {
  const auto afterwards =
      static_cast<SymbolEditReturn>(kernel.GetParameter(kParamSymbolEditReturn));
  if (afterwards == SymbolEditReturn::kGenericPlot) return "WISTAMER";
  if (afterwards == SymbolEditReturn::kPostprocessing) return "HOLBRIK";

  const int caller = kernel.GetParameter(kParamSymbolEditCaller);
  if (caller == kSchematicCaller) return "VINDAROS";
  if (caller == kDimensionsCaller) return "TORNEB";
  return EditorOfSide(kernel);
}

[[noreturn]] void EndDirectEdit(SymbolEditor& editor) {
  Kernel& kernel = editor.kernel;
  CleanUp(editor, "WAIT");

  // The menus were changed for this symbol, so nobody may take them for loaded.
  kernel.SetCellText(kMenuSetCell, "");
  // Must be read before the next line clears the return parameter, on which the choice depends.
  const std::string_view caller = CallerOfDirectEdit(kernel);
  kernel.SetParameter(kParamSymbolEditReturn, 0);
  editor.dialogue.ClearMessage();
  editor.frame.ChainProgram(caller);
}

}  // namespace

void ExitEditor(SymbolEditor& editor) {
  // Does not return for a direct edit, so only library symbols are normalised below.
  if (IsDirectEdit(editor.kernel)) EndDirectEdit(editor);
  CleanUp(editor, "Normalization... ");
  NormaliseSymbol(editor);
  editor.frame.ChainProgram("RAVOTS");
}

void ChainBlockProgram(SymbolEditor& editor, Mode mode) {
  CleanUp(editor, "WAIT");
  // SetUpMenus reads this parameter when the editor starts, and so can open the same mode again.
  editor.kernel.SetParameter(kParamBlockCommand, static_cast<int>(mode));
  editor.frame.ChainProgram("GOSTEN");
}

void ChainShapeProgram(SymbolEditor& editor) {
  CleanUp(editor, "WAIT");
  // The schematic side leaves here, so connectivity is established for layout symbols only.
  if (editor.schematic) editor.frame.ChainProgram("WOBRIN");

  EstablishConnectivity(editor.frame, editor.symbol);
  editor.kernel.SetParameter(kParamBlockCommand, static_cast<int>(Mode::kMain));
  editor.frame.ChainProgram("JALOTS");
}

}  // namespace etchwork::library::sirmak
