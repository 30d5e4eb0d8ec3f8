// etchwork: the suite in a window, or driven by a script.

#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "host/frontends/window/window_frontend.h"
#include "platform/dos_path.h"
#include "platform/text.h"
#include "suite/command_line.h"
#include "suite/shipped_files.h"
#include "suite/suite.h"

namespace etchwork {
namespace {

namespace fs = std::filesystem;

// Gives the reason when the board cannot be opened.
std::optional<std::string> OpenLinuxBoard(Suite& suite, const fs::path& board) {
  std::error_code error;
  const fs::path file = fs::canonical(board, error);
  if (error) return error.message();

  const std::string extension = ToUpper(file.extension().native());
  if (extension != ".FLA" && extension != ".ALA") return "not a .FLA or .ALA file";
  if (!HasNameCharactersOnly(file.filename().native())) {
    return "the name may hold only letters A to Z, digits and " + std::string(kNameSigns);
  }
  if (!IsDosName(file.filename().native())) {
    return "the name must have at most 8 characters before its only point, and no blanks";
  }

  suite.drives().Map(kBoardDrive, file.parent_path());
  const std::string path = kBoardDrive + (":\\" + ToUpper(file.filename().native()));
  if (const auto found = suite.drives().LinuxPath(path); found && *found != file) {
    return "it cannot be told from " + found->filename().string();
  }
  const std::optional<std::string> reason = suite.OpenBoard(path);
  return reason ? std::optional(ToUtf8(*reason)) : std::nullopt;
}

std::optional<std::string> ReadScript(const fs::path& path) {
  std::ifstream file;
  if (path != kStandardInput) {
    file.open(path);
    if (!file || fs::is_directory(path)) return std::nullopt;
  }
  std::ostringstream text;
  text << (file.is_open() ? file.rdbuf() : std::cin.rdbuf());
  return text.str();
}

ExitStatus RunScript(Suite& suite, const fs::path& path, std::string_view first_program) {
  const std::optional<std::string> text = ReadScript(path);
  if (!text) return Refuse(path.string() + ": cannot be read");

  host::script::ScriptFrontend script(suite.state());
  script.Feed(path.native(), *text);
  suite.RunScript(script, first_program);

  const std::optional<std::string>& internal_error = suite.loader().internal_error();
  if (internal_error) std::cerr << *internal_error << '\n';
  if (script.failure()) std::cerr << *script.failure();
  return internal_error || script.failure() ? kExitScriptFailed : kExitDone;
}

ExitStatus RunWindow(Suite& suite, std::string_view first_program) {
  const std::unique_ptr<host::Frontend> window = host::OpenWindow(suite.state());
  if (!window) return Refuse("there is no display for the window; --script runs without one");

  suite.Run(*window, first_program);
  return kExitDone;
}

ExitStatus Start(const Options& options) {
  if (const auto complaint = FurnishHome(options.home, ShippedDirectory())) {
    return Refuse(*complaint);
  }
  Suite suite({.home = options.home, .ports = options.ports});
  for (const auto& [letter, directory] : options.drives) suite.drives().Map(letter, directory);

  if (!options.board.empty()) {
    if (const auto reason = OpenLinuxBoard(suite, options.board)) {
      return Refuse(options.board.string() + ": " + *reason);
    }
  }
  if (const auto& unread = suite.unread_aperture_table()) std::cerr << *unread << '\n';
  const std::string_view first_program = options.board.empty() ? kStartMenu : kBoardView;
  return options.script.empty() ? RunWindow(suite, first_program)
                                : RunScript(suite, options.script, first_program);
}

}  // namespace
}  // namespace etchwork

int main(int count, char** arguments) {
  // A port whose reader has gone is a failed write, not the end of the suite.
  std::signal(SIGPIPE, SIG_IGN);

  const auto request = etchwork::ParseCommandLine(count, arguments);
  if (const auto* const status = std::get_if<etchwork::ExitStatus>(&request)) return *status;
  return etchwork::Start(std::get<etchwork::Options>(request));
}
