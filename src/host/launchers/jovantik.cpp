// JOVANTIK, the start menu.

#include <vector>

#include "host/launchers/board_keeper.h"
#include "host/launchers/launchers.h"
#include "host/launchers/start_screen.h"
#include "host/services/board_defaults.h"
#include "modules/integrity.h"

namespace etchwork::host {
namespace {

constexpr ProgramOptions kProgram = {.name = "JOVANTIK"};

// The ids of the hot fields: what WaitHotField returns is cast to one of these, so every row needs
// an id that Serve handles.
enum Field : int {
  kOpenBoard = 1,
  kSaveBoard,
  kBoardEditor,
  kPostprocessing,
  kGenericPlot,
  kPrinterPlot,
  kPenPlot,
  kLayoutLibrary,
  kSchematicLibrary,
  kApertureTable,
  kUnits,
  kQuit = 100,
};

std::vector<StartField> StartFields(bool inches) {
  return {
      {"Board", kOpenBoard, "Open board", "Load a board saved with Save board"},
      {"", kSaveBoard, "Save board", "Keep it under its name, or under a new one"},
      {"", kBoardEditor, "Board editor", "Place, route, edit and check the board"},
      {"Output", kPostprocessing, "Postprocessing", "Photoplots, drill tapes, pick-and-place"},
      {"", kGenericPlot, "Generic plot", "A plot file for each layer"},
      {"", kPrinterPlot, "Printer plot", "Print those files on a matrix printer"},
      {"", kPenPlot, "Pen plot", "Draw the board on a pen plotter"},
      {"Library", kLayoutLibrary, "Layout library", "Footprints, and the devices that use them"},
      {"", kSchematicLibrary, "Schematic library", "The symbols of the devices' gates"},
      {"", kApertureTable, "Aperture table", "The D-codes of the photoplotter"},
      {"Suite", kUnits, inches ? "Units: inch" : "Units: mm", "Change between inch and millimetre"},
      {"", kQuit, "Quit", "Leave; a changed board is offered for saving"},
  };
}

// What back annotation leaves in the re-entry slot when the board has an integrity word.
constexpr int kSchematicFileMarked = 8;
constexpr int kSchematicFileNotMarked = 9;

// One run of the menu. Messages go through prompter_, which keeps the last one while the screen is
// drawn anew; keeper_ shares it, so its failures show there too.
class StartMenu {
 public:
  StartMenu(Machine& machine, KernelState& state) : frame_(machine, kProgram), state_(state) {}

  [[noreturn]] void Run() {
    frame_.LeaveGraphics();
    frame_.dialogue.ClearMessage();
    // This and back annotation come before the reset, which erases the path of the board that both
    // may reopen.
    if (kernel_.GetParameter(kParamSchematicLibraryOpen) != 0) CloseSchematicLibrary();
    if (kernel_.FindSlot(kReentrySlot)) FinishBackAnnotation();
    ResetHandOvers(kernel_, state_);
    kernel_.DropMenuSet();

    // Starts at the editor when there is a board; later rounds return to the field last chosen.
    for (int current = IsBoardLoaded(kernel_) ? kBoardEditor : kOpenBoard;;) {
      ShowStartScreen(frame_, StartFields(UsesInches()));
      // The start screen has just been drawn, so the last message is printed again.
      prompter_.Tell(prompter_.told());
      kernel_.SetCurrentHotField(current);

      current = frame_.fields.WaitHotField().id;
      prompter_.Tell("");
      Serve(static_cast<Field>(current));
    }
  }

 private:
  // A return brings the menu back. The cases that chain have no break: they count on ChainProgram
  // not returning.
  void Serve(Field field) {
    switch (field) {
      case kOpenBoard:
        return keeper_.Open();
      case kSaveBoard:
        keeper_.Save();
        return;
      case kBoardEditor:
        frame_.ChainProgram("LAYOUT");
      case kPostprocessing:
        frame_.ChainProgram("HOLBRIK");
      case kGenericPlot:
        frame_.ChainProgram("WISTAMER");
      case kPrinterPlot:
        frame_.ChainProgram("PESTROVA");
      case kPenPlot:
        frame_.ChainProgram("QUILDEN");
      case kLayoutLibrary:
        frame_.ChainProgram("RAVOTS");
      case kSchematicLibrary:
        return OpenSchematicLibrary();
      case kApertureTable:
        frame_.ChainProgram("SELMIK");
      case kUnits:
        // The row's label is built anew on the next round, so it follows the change.
        return kernel_.SetParameter(kParamInchUnits, !UsesInches());
      case kQuit:
        if (keeper_.Guard()) throw ProgramExit{.reason = ProgramExit::Reason::kHostEnds};
    }
  }

  bool UsesInches() { return kernel_.GetParameter(kParamInchUnits) != 0; }

  // There is one store of symbols, in which the schematic side would take the board's footprints
  // for its own. So the board waits in its file meanwhile.
  void OpenSchematicLibrary() {
    const bool has_board = IsBoardLoaded(kernel_);
    // A board is saved even when unchanged, as only its file brings it back; without one there are
    // at most symbols and devices to give up.
    if (!(has_board ? keeper_.Save() : keeper_.Guard())) return;
    // Taken after the save, which may have renamed the board, and before the database is cleared.
    if (has_board) kernel_.SetSystemString(SystemString::kBoardToReopen, BoardPath(kernel_));

    kernel_.ClearDatabase();
    EnsureBoardDefaults(state_);
    kernel_.SetParameter(kParamSchematicLibraryOpen, 1);
    kernel_.SetParameter(kParamSide, 1);
    frame_.ChainProgram("RAVOTS");
  }

  void CloseSchematicLibrary() {
    // The flag is still set then, so the next start of this menu asks again.
    if (!keeper_.Guard()) frame_.ChainProgram("RAVOTS");
    kernel_.ClearDatabase();
    // The path is empty when the library was opened without a board; there is then nothing to
    // load.
    ReopenBoard();
    for (const Layer layer : kAllLayers) kernel_.SetLayerShown(layer, true);
    kernel_.SetParameter(kParamSchematicLibraryOpen, 0);
  }

  // A schematic editor would clear the bit; while it is set, no wirelist is accepted.
  void FinishBackAnnotation() {
    const int code = kernel_.GetSlotElement(kReentrySlot, 1).value_or(SlotElement{}).c;
    // Deleted before the board is loaded, so that a failed load does not repeat this at the next
    // start.
    kernel_.DeleteSlot(kReentrySlot);
    if (!ReopenBoard()) return;

    const auto word = ReadIntegrityWord(kernel_);
    // Any other code leaves the word as it is; the message is told all the same.
    if (word && (code == kSchematicFileMarked || code == kSchematicFileNotMarked)) {
      WriteIntegrityWord(kernel_, *word & ~kLayoutChanged);
    }
    prompter_.Tell("Back annotation written");
  }

  bool ReopenBoard() {
    const std::string path = kernel_.GetSystemString(SystemString::kBoardToReopen);
    return !path.empty() && keeper_.Load(path);
  }

  // The order matters: kernel_, prompter_ and keeper_ are initialised from members declared before
  // them.
  Frame frame_;
  Kernel& kernel_ = frame_.kernel;
  KernelState& state_;
  Prompter prompter_ = Prompter::OnTextScreen(frame_.keyboard, frame_.screen);
  BoardKeeper keeper_{frame_, state_, prompter_};
};

}  // namespace

void RunJovantik(Machine& machine, KernelState& state) { StartMenu(machine, state).Run(); }

}  // namespace etchwork::host
