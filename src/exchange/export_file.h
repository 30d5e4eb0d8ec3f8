// The file that an export is writing. It counts the records for the user, and lets F10 cancel.
#pragma once

#include <string>
#include <string_view>

#include "exchange/export_record.h"
#include "modules/frame.h"

namespace etchwork::exchange {

enum class RecordForm {
  kCommaSeparated,  // One line, which ends with the last field that is filled.
  kFieldPerLine,    // A line for each field that is filled.
};

void ShowDiskError(Dialogue& dialogue, Error error);

// The first failure is shown to the user, and from then on nothing more is written. So a writer
// need not look after every record: Close tells how it went.
class ExportFile {
 public:
  ExportFile(Frame& frame, File file, RecordForm form);

  // Tells the user on the status line what is being written.
  void BeginSection(std::string_view note);

  // After F10 it does not return: the file keeps what it has, and the program starts again.
  void WriteExportRecord(const ExportRecord& record);

  [[nodiscard]] bool Close();

 private:
  void AddLine(const std::vector<std::string>& fields);
  void AddLines(const std::vector<std::string>& fields);
  void Flush();
  void Check(const Result<void>& result);

  Frame& frame_;
  File file_;
  RecordForm form_;
  std::string pending_;
  int line_count_ = 0;
  bool failed_ = false;
};

}  // namespace etchwork::exchange
