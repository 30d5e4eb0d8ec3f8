// A hole is marked by two symbols on top of each other: the pattern of its patch and the sign of
// its tool. They come from the board's library, from the marker directory, or are made on the spot.
#pragma once

#include <string>

#include "modules/frame.h"
#include "postprocess/frame/plot_run.h"

namespace etchwork::plotting {

// Each gives none when there is no room for the symbol.
class MarkerLibrary {
 public:
  MarkerLibrary(Frame& frame, postprocess::PlotRun& run, std::string directory)
      : frame_(frame), run_(run), directory_(std::move(directory)) {}

  SymbolId PatternSymbol(int patch);
  SymbolId ToolSymbol(int tool);  // Counted from 1 in each patch.

 private:
  SymbolId Fetch(const std::string& name, int default_radius);
  SymbolId Load(const std::string& name);
  SymbolId Complain(const std::string& message);

  Frame& frame_;
  postprocess::PlotRun& run_;
  std::string directory_;
};

}  // namespace etchwork::plotting
