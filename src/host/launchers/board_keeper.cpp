/*
 * Stands between the user and the one board in memory when it is saved or replaced. Open lets the
 * user pick a file, asks Guard, then calls Load; Guard may itself call Save, and its answer
 * decides whether the database may go. Failures are told through the prompter and come back as
 * false. ResetHandOvers is separate: it clears what programs pass to each other through kernel
 * parameters, slots and a system string.
 */
#include "host/launchers/board_keeper.h"

#include "host/services/board_defaults.h"
#include "host/services/whole_database.h"
#include "modules/board_name.h"
#include "modules/file_window.h"
#include "modules/hand_over.h"
#include "platform/text.h"

namespace etchwork::host {
namespace {

constexpr ByteParameter kHandOverBytes[] = {kParamBlockCommand,
                                            kParamSymbolEditReturn,
                                            kParamDeviceJob,
                                            kParamNonBoardView,
                                            kParamSide,
                                            kParamDeviceReturn,
                                            kParamAwaitingCommand,
                                            kParamSymbolEditCaller,
                                            kParamBatchLoadRequested,
                                            kParamBatchMaskRequested,
                                            kParamCheckLayer};

constexpr WordParameter kHandOverWords[] = {kParamSymbolEditId, kParamEditedNet, kParamLastKey};

constexpr char kBackByEscape[] = ", Esc goes back";

}  // namespace

bool IsBoardLoaded(Kernel& kernel) {
  const auto outline = kernel.GetTrace(OutlineOf(kBoardPage));
  return outline && outline->point_count > 0;
}

std::string BoardPath(Kernel& kernel, std::string_view name) {
  // Nothing is put between directory and name, so the directory must end in its own separator.
  return kernel.GetSystemString(SystemString::kDataDirectory).append(name).append(kBoardExtension);
}

std::string BoardPath(Kernel& kernel) { return BoardPath(kernel, GetFirstPageName(kernel)); }

bool IsFileName(std::string_view name) {
  // A dot is refused because the extension is appended: A.B would become A.B.FLA.
  return !name.empty() && IsPlainName(name) && name.find('.') == std::string_view::npos;
}

void ResetHandOvers(Kernel& kernel, KernelState& state) {
  for (const ByteParameter parameter : kHandOverBytes) kernel.SetParameter(parameter, 0);
  for (const WordParameter parameter : kHandOverWords) kernel.SetParameterWord(parameter, 0);
  kernel.SetParameter(kParamNetDisplaySet, kNetShown);
  kernel.SetParameter(kParamPointDisplaySet, kPointKindBits);
  // Whoever still needs this path must read it before the reset.
  kernel.SetSystemString(SystemString::kBoardToReopen, "");

  kernel.DeleteSlot(kReturnProgramSlot);
  ClearUtilitySlots(kernel);
  kernel.DrawToScreen();
  kernel.SelectPage(kBoardPage);
  EnsureBoardDefaults(state);
}

bool BoardKeeper::Load(std::string_view path) {
  if (!LoadDatabase(state_, path)) {
    prompter_.Tell("Can't load " + std::string(path));
    return false;
  }
  CreateBackupPage(kernel_);
  kernel_.RenamePage(kBoardPage, SplitPath(path).name);
  kernel_.SelectPage(kBoardPage);
  EnsureBoardDefaults(state_);

  // A menu set shows the name of the board for which it was loaded.
  kernel_.DropMenuSet();
  kernel_.SetParameter(kParamRedrawPending, 1);
  kernel_.SetParameter(kParamBoardChanged, 0);
  return true;
}

bool BoardKeeper::Save() {
  if (!IsBoardLoaded(kernel_)) {
    prompter_.Tell("Board undefined");
    return false;
  }
  const std::string old_name = GetFirstPageName(kernel_);
  const auto name = AskBoardName(old_name);
  if (!name) return false;

  const std::string path = BoardPath(kernel_, *name);
  // Renamed first, so that the database is written with its new name; a failed save puts the old
  // one back.
  kernel_.RenamePage(kBoardPage, *name);
  const bool saved = kernel_.SaveDatabase(path);
  if (!saved) kernel_.RenamePage(kBoardPage, old_name);
  prompter_.Tell(saved ? "Saved " + path : "Disk error");
  return saved;
}

void BoardKeeper::Open() {
  const auto name =
      SelectFile(frame_, {.title = "Select the board to open",
                          .directory = kernel_.GetSystemString(SystemString::kDataDirectory),
                          .extension = std::string(kBoardExtension),
                          .action = "Open "});
  // Guard comes only after a choice, so that leaving the list costs no question.
  if (name && Guard()) {
    prompter_.Tell("");
    Load(BoardPath(kernel_, *name));
  }
}

bool BoardKeeper::Guard() {
  if (IsBoardLoaded(kernel_)) {
    if (!HasUnsavedChanges(state_)) return true;
    const Reply reply = prompter_.AskYesNo("Save " + GetFirstPageName(kernel_), kBackByEscape);
    // A save that fails or is given up counts as a refusal, so the board stays; so does any reply
    // but yes or no.
    return reply == Reply::kYes ? Save() : reply == Reply::kNo;
  }
  // Symbols and devices can be there without a board. Save needs an outline, so they can only be
  // discarded or kept.
  const bool has_library = kernel_.Symbols().First() || kernel_.Devices().First();
  return !has_library || prompter_.AskYesNo("Discard the symbols in memory") == Reply::kYes;
}

std::optional<std::string> BoardKeeper::AskBoardName(const std::string& old_name) {
  const auto typed = prompter_.AskName("Board name <" + old_name + "> - ");
  if (!typed) return std::nullopt;

  // An empty answer takes the old name, which goes through the same check.
  const std::string name = ToUpper(typed->empty() ? old_name : *typed);
  if (!IsFileName(name)) {
    prompter_.Tell("<" + name + "> is not a board name");
    return std::nullopt;
  }
  // Typing demo for DEMO asks nothing, since it is the same board; TEST asks if the data directory
  // has a TEST.FLA.
  const bool replaces_another =
      name != ToUpper(old_name) && frame_.files.Exists(BoardPath(kernel_, name));
  if (replaces_another && prompter_.AskYesNo("Overwrite") != Reply::kYes) return std::nullopt;
  return name;
}

}  // namespace etchwork::host
