// The board's own file and that of its schematic. Both carry the integrity word in their head, so
// that either editor can tell how things stand without loading the other's database.
#pragma once

#include <string>

#include "modules/frame.h"

namespace etchwork::exchange {

struct BoardFiles {
  std::string directory;
  std::string name;

  std::string Layout() const { return directory + name + ".FLA"; }
  std::string Schematic() const { return directory + name + ".FSH"; }
  std::string Netlist() const { return directory + name + ".NET"; }
};

// When it fails, the user has been told why.
[[nodiscard]] bool SaveLayoutDatabase(Frame& frame, const BoardFiles& files);

// What the start menu is told of the integrity word.
enum class Reentry { kNoIntegrityWord = 3, kSchematicMarked = 8, kSchematicNotMarked = 9 };

// After the save. A file that cannot be marked is reported, and stops nothing.
Reentry MarkDatabaseFiles(Frame& frame, const BoardFiles& files);

}  // namespace etchwork::exchange
