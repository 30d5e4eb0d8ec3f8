// Reads a pen plot as a plotter would, for judging ours. Places are in plotter units.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/geometry.h"
#include "support/run_tool.h"

namespace etchwork::plotting {

// What is drawn between putting a pen down and lifting it.
struct Stroke {
  int pen = 0;
  Box box;
  int segments = 0;
};

inline std::vector<Stroke> ReadStrokes(const std::string& plot) {
  std::vector<Stroke> strokes;
  std::istringstream instructions(plot);
  int pen = 0;
  for (std::string instruction; std::getline(instructions, instruction, ';');) {
    Point to;
    std::sscanf(instruction.c_str(), "SP%d", &pen);
    if (std::sscanf(instruction.c_str(), "PU%d,%d", &to.x, &to.y) == 2) {
      strokes.push_back({pen, {to, to}});
    } else if (std::sscanf(instruction.c_str(), "PD%d,%d", &to.x, &to.y) == 2) {
      strokes.back().box = strokes.back().box.Joined(to);
      ++strokes.back().segments;
    }
  }
  return strokes;
}

// Around all that the pen draws.
inline Box BoxOfPen(const std::string& plot, int pen) {
  Box box = Box::Empty();
  for (const Stroke& stroke : ReadStrokes(plot)) {
    if (stroke.pen == pen) box = box.Joined(stroke.box);
  }
  return box;
}

inline void ExpectReadableByHp2xx(const std::filesystem::path& file) {
  const ToolRun run = RunTool({"hp2xx", "-q", "-m", "svg", "-f", "-", file});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_NE(run.output.find("<path"), std::string::npos);
}

}  // namespace etchwork::plotting
