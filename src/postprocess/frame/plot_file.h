// Names and opens the files that plots go into.
#pragma once

#include <optional>
#include <string>

#include "modules/frame.h"

namespace etchwork::postprocess {

struct PlotFileName {
  std::string directory;
  std::string name;
  std::string extension;

  std::string Path() const { return directory + name + extension; }
};

// What is done about a file that exists.
enum class Overwrite { kAsk, kAnnounce, kSilently };

// Numbered files with one prefix, of which each takes over when the one before is full.
struct PlotFileSeries {
  std::string directory;
  std::string prefix;
  std::string extension;
  double kbyte_limit = 0;  // 0 is none.
  Overwrite overwrite = Overwrite::kAsk;

  // The prefix is filled up with "-", and two digits of the number follow it.
  PlotFileName Numbered(int number) const;
};

// Without a file, `failure` is the message that was shown; it is empty when the user refused.
struct OpenedPlotFile {
  std::optional<File> file;
  std::string failure;
};

// A name that would lead out of the directory, or has an extension of its own, is refused.
OpenedPlotFile OpenPlotFile(Frame& frame, const PlotFileName& name, Overwrite overwrite);

}  // namespace etchwork::postprocess
