/*
 * Prepares the board page for BRELVAN: it loads the menu files, creates the aperture table slot if
 * a selection could be read, rebuilds the text and silk defaults and chains onward. When the menus
 * fail to load, it shows the complaint and chains to JOVANTIK.
 */
#include "postprocess/photoplot/holbrik.h"

#include "modules/aperture_file.h"
#include "modules/frame.h"
#include "modules/text_silk_defaults.h"

namespace etchwork::postprocess {

void RunHolbrik(Machine& machine) {
  Frame frame(machine, {.name = "HOLBRIK"});
  Kernel& kernel = frame.kernel;
  frame.EnterGraphics();

  if (const auto complaint = frame.TryLoadMenuFiles("BRELVAN")) {
    frame.dialogue.ShowMessage(*complaint);
    frame.ChainProgram("JOVANTIK");
  }

  kernel.SelectPage(kBoardPage);
  frame.dialogue.ShowMessage("Processing diagnostics ");
  if (const auto table = ReadApertureSelection(kernel, frame.files)) {
    kernel.CreateSlot(kApertureTableSlot, *table);
  }
  RebuildTextSilkDefaults(kernel);
  frame.dialogue.ClearMessage();
  frame.ChainProgram("BRELVAN");
}

}  // namespace etchwork::postprocess
