#include "suite/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos_path.h"
#include "platform/text.h"

namespace etchwork {
namespace {

namespace fs = std::filesystem;

using Complaint = std::optional<std::string>;

// Empty when the environment names no home.
fs::path DefaultHome() {
  const char* const data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && fs::path(data).is_absolute()) return fs::path(data) / "etchwork";

  const char* const home = std::getenv("HOME");
  return home != nullptr && *home != '\0' ? fs::path(home) / ".local/share/etchwork" : fs::path();
}

Complaint AddDrive(Options& options, const std::string& mapping) {
  const std::string prefix = "--drive " + mapping + ": ";
  const char letter = ToUpper(mapping[0]);
  if (mapping.size() < 3 || mapping[1] != '=' || letter < 'A' || letter > 'Z') {
    return prefix + "expected LETTER=DIR";
  }
  if (letter == kDefaultDrive) return prefix + "drive C: is given with --home";
  if (letter == kBoardDrive && !options.board.empty()) {
    return prefix + "drive D: is the directory of the board";
  }

  const fs::path directory = mapping.substr(2);
  std::error_code ignored;
  if (!fs::is_directory(directory, ignored)) return prefix + "no such directory";
  if (!options.drives.emplace(letter, directory).second) return prefix + "the drive is given twice";
  return std::nullopt;
}

void DescribeOptions(CLI::App& app, Options& options, std::vector<std::string>& drives) {
  app.set_version_flag("--version", "etchwork " ETCHWORK_VERSION);
  app.add_option("BOARD", options.board, "A .FLA or .ALA file to open; outputs land beside it")
      ->type_name("");
  app.add_option("--home", options.home, "Drive C: (default: ~/.local/share/etchwork)")
      ->type_name("DIR");
  app.add_option("--drive", drives, "Map one more drive")
      ->type_name("LETTER=DIR")
      ->allow_extra_args(false);
  app.add_option("--printer", options.ports.printer,
                 "The parallel port (default: LPT1.OUT in the data directory)")
      ->type_name("PATH");
  app.add_option("--serial", options.ports.serial,
                 "The serial port (default: COM1.OUT in the data directory)")
      ->type_name("PATH");
  app.add_option("--script", options.script,
                 "No window: take the actions from FILE (- is standard input)")
      ->type_name("FILE");
}

}  // namespace

std::variant<Options, ExitStatus> ParseCommandLine(int count, const char* const* arguments) {
  Options options{.home = DefaultHome()};
  std::vector<std::string> drives;
  CLI::App app("Etchwork: place, route, check and plot printed circuit boards.", "etchwork");
  DescribeOptions(app, options, drives);

  try {
    app.parse(count, arguments);
  } catch (const CLI::Success& request) {
    app.exit(request);
    return kExitDone;
  } catch (const CLI::ParseError& error) {
    return Refuse(error.what());
  }

  if (options.home.empty()) return Refuse("there is no home directory; give one with --home");
  for (const std::string& mapping : drives) {
    if (const Complaint complaint = AddDrive(options, mapping)) return Refuse(*complaint);
  }
  return options;
}

ExitStatus Refuse(std::string_view complaint) {
  std::cerr << "etchwork: " << complaint << '\n';
  return kExitCannotStart;
}

}  // namespace etchwork
