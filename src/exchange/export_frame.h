// What the export programs have in common: a main menu with a directory and a file name, menus for
// the units, and the way to an output file.
//
//   ExportFrame exporter(frame, kExportOptions);
//   for (;;) Dispatch(kCommands, exporter, exporter.WaitForCommand());
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exchange/export_file.h"
#include "exchange/export_record.h"
#include "modules/frame.h"

namespace etchwork::exchange {

// Items of every export program's main menu.
inline constexpr int kSaveItem = 17;
inline constexpr int kExitItem = 1;

struct ExportOptions {
  int main_menu = 0;
  int view_menu = 0;  // The right button opens it anywhere; here it can only be closed again.
  int size_unit_menu = 0;
  int coordinate_unit_menu = 0;  // May be the same as the menu for sizes.
  std::optional<int> origin_menu;
  std::string_view extension;
  RecordForm form = RecordForm::kCommaSeparated;
};

class ExportFrame {
 public:
  // Enters graphics and shows the main menu, with the data directory, the board's name and the
  // units that the program starts with.
  ExportFrame(Frame& program, const ExportOptions& options, const ExportUnits& units = {});

  // Serves the directory, the file name and the units, until something else is picked.
  Event WaitForCommand();

  ExportUnits units() const;  // With the origin of the board as it is now.
  std::string directory() const;

  // When there is no board, the user is told.
  [[nodiscard]] bool RequireBoard();

  // Asks before it replaces a file. Nothing when the user declines, or has been told of an error.
  std::optional<ExportFile> OpenExportFile();

  // Closes the file and, if all went well, says so with the message.
  void FinishExport(ExportFile& file, std::string_view message);

  Frame& frame;
  Kernel& kernel;

 private:
  bool ServeSetting(const Event& event);
  bool ChooseUnit(const Event& event);
  void ShowUnits();
  void ShowDirectory();
  void ShowFileName(std::string_view name);
  bool MayWrite(const std::string& path);
  MenuItem MainItem(int item) const { return {options_.main_menu, item}; }

  ExportOptions options_;
  ExportUnits units_;
};

}  // namespace etchwork::exchange
