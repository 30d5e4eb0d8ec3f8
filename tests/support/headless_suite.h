// The whole suite inside this process, on a temporary drive C: with the shipped files and a fixed
// clock, driven by scripts. Tests use it as a Journey; benchmarks use it as it is.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/screen/frontend.h"
#include "host/screen/shape.h"
#include "kernel/kernel.h"
#include "suite/program_table.h"

namespace etchwork {

struct SuiteSetup {
  // The board to open, if any: a file of C:\DATA\, or the text of an ASCII database.
  std::string board;
  std::string board_text;

  // The first program. By default LAYOUT with a board, and JOVANTIK without.
  std::string program;

  // Written before the host starts, by DOS path.
  std::map<std::string, std::string> files;

  // Added to the table, or put in the place of a program of the same name.
  ProgramTable programs;

  int extended_kilobytes = ExtendedMemory::kDefaultKilobytes;
};

// The board is open at once, but the first program starts only with the first script, so files and
// board can be prepared before. The data directory is C:\DATA\.
class HeadlessSuite {
 public:
  HeadlessSuite();
  explicit HeadlessSuite(const SuiteSetup& setup);
  ~HeadlessSuite();

  // Runs until the program waits and no action is left; the next script goes on from there. Gives
  // the report of a failure.
  [[nodiscard]] std::optional<std::string> TryToPlay(std::string_view script);

  // For looking at the board or building it. The waiting program's text buffer, result variables
  // and pen are not disturbed.
  Kernel& kernel();

  // Files by DOS path. Write makes the directories on the way; a missing file reads as empty.
  void Write(std::string_view path, std::string_view bytes);
  std::string Read(std::string_view path);
  bool Exists(std::string_view path);
  std::filesystem::path LinuxPath(std::string_view path);
  FileSystem& files();

  std::string program() const;    // The one in control.
  bool ended() const;             // As by Quit.
  host::Waiting waiting() const;  // What the program in control waits for.

  // The screen as UTF-8 text, as a failed script reports it.
  std::string ScreenText() const;
  std::string MessageLine() const;
  std::string StatusLine() const;
  const TextScreen& text_screen() const;

  // The graphics screen, bottom shapes first, and the rubber bands over it.
  std::vector<host::Shape> Shapes() const;
  std::vector<host::Shape> Overlay() const;

  // All that has been sounded and sent since the start.
  const std::vector<Sound>& tones() const;
  std::string PrinterBytes();
  std::string SerialBytes();

  ExtendedMemory& extended_memory();
  host::KernelState& state();

 private:
  struct Rig;
  std::unique_ptr<Rig> rig_;
};

}  // namespace etchwork
