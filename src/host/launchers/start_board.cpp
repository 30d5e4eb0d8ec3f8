// Opens the board that is named on the command line.

#include "exchange/ascii_database/board_loader.h"
#include "exchange/ascii_database/format.h"
#include "host/launchers/board_keeper.h"
#include "host/launchers/launchers.h"
#include "host/services/board_defaults.h"
#include "host/services/whole_database.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::host {
namespace {

// The defaults and the redraw are seen to even when reading stops at a bad line, since part of the
// file may be in the database by then. Only a complete load is marked as saved.
std::optional<std::string> OpenAsciiDatabase(Kernel& kernel, KernelState& state, std::string text) {
  TextReader file(std::move(text));
  const exchange::LoadOutcome outcome = exchange::ReadAsciiDatabase(kernel, file);
  kernel.ShowStatusText("");
  EnsureBoardDefaults(state);
  kernel.SetParameter(kParamRedrawPending, 1);

  if (outcome.status != exchange::LoadOutcome::Status::kLoaded) {
    return "line" + NumberText(outcome.line) + ": " + outcome.message;
  }
  KeepAsSaved(state);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> OpenStartBoard(Machine& machine, KernelState& state,
                                          std::string_view path) {
  Frame frame(machine, {});
  // Read up front for both formats, so that a file that is not found or cannot be read gets its
  // own reason. The binary loader below is given the path, not these contents.
  Result<std::string> contents = frame.files.ReadFile(path);
  if (!contents) {
    if (contents.error() == Error::kFileNotFound) return "not found";
    return "cannot be read, error" + NumberText(ErrorNumber(contents.error()));
  }
  if (ToUpper(SplitPath(path).extension) == exchange::kAsciiDatabaseExtension) {
    return OpenAsciiDatabase(frame.kernel, state, *std::move(contents));
  }

  // No program has a screen up yet, so the keeper's messages are dropped and the returned text
  // gives the reason instead.
  Prompter unseen(frame.keyboard, [](std::string_view) {});
  if (BoardKeeper(frame, state, unseen).Load(path)) return std::nullopt;
  return "not a board file, or damaged";
}

}  // namespace etchwork::host
