// Runs another program, such as an independent reader of our output.
#pragma once

#include <string>
#include <vector>

namespace etchwork {

// The interpreter that sees Debian's Python packages, whatever comes first on the PATH.
inline constexpr char kPython[] = "/usr/bin/python3";

struct ToolRun {
  int status = 0;  // 127 when it could not be started, 128 + n after signal n.
  std::string output;
  std::string errors;
};

// `command` is the program, looked up on the PATH, and its arguments. No shell is involved.
ToolRun RunTool(std::vector<std::string> command, const std::string& input = {});

}  // namespace etchwork
