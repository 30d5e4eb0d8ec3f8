// What the user asks for on the command line.
#pragma once

#include <filesystem>
#include <map>
#include <string_view>
#include <variant>

#include "platform/port.h"

namespace etchwork {

enum ExitStatus : int { kExitDone = 0, kExitScriptFailed = 1, kExitCannotStart = 2 };

// The directory of a board that is named on the command line.
inline constexpr char kBoardDrive = 'D';

inline constexpr std::string_view kStandardInput = "-";

struct Options {
  std::filesystem::path home;
  std::map<char, std::filesystem::path> drives;  // Besides C:.
  PortPaths ports;
  std::filesystem::path script;  // Empty for the window.
  std::filesystem::path board;   // Empty for the start menu.
};

// Gives a status when there is nothing to run: the help, the version or a complaint is printed.
std::variant<Options, ExitStatus> ParseCommandLine(int count, const char* const* arguments);

// Prints the one line that says why the suite cannot start.
ExitStatus Refuse(std::string_view complaint);

}  // namespace etchwork
