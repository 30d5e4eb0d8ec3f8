/*
 * Collects the text of an export in memory and passes it to the disk in blocks of at least 64 KB,
 * except for the last. Each record goes through WriteExportRecord, which lays out its fields in
 * the form chosen at construction. Disk results come together in Check, whose flag stops all later
 * writing. Close has to be called at the end, because it writes the lines that are still pending.
 */
#include "exchange/export_file.h"

#include <utility>

#include "platform/number_text.h"

namespace etchwork::exchange {
namespace {

constexpr std::size_t kBytesPerWrite = 64 * 1024;

}  // namespace

void ShowDiskError(Dialogue& dialogue, Error error) {
  dialogue.ShowMessage("DISK ERROR: " + NumberText(ErrorNumber(error)));
}

ExportFile::ExportFile(Frame& frame, File file, RecordForm form)
    : frame_(frame), file_(std::move(file)), form_(form) {}

void ExportFile::BeginSection(std::string_view note) {
  if (!failed_) frame_.dialogue.ShowStatusNote(note);
}

void ExportFile::WriteExportRecord(const ExportRecord& record) {
  if (failed_) return;
  if (frame_.kernel.function_key() == kF10) {
    // ChainProgram does not come back, so Close is never reached and the pending lines must go to
    // disk here.
    Flush();
    frame_.ChainProgram(frame_.name());
  }

  if (form_ == RecordForm::kCommaSeparated) {
    AddLine(record.fields());
  } else {
    AddLines(record.fields());
  }
  frame_.dialogue.ShowMessage("REC:" + NumberText(line_count_));
  if (pending_.size() >= kBytesPerWrite) Flush();
}

bool ExportFile::Close() {
  if (!failed_) Flush();
  // The flag is tested again because the Flush above may just have set it.
  if (!failed_) Check(file_.Close());
  return !failed_;
}

void ExportFile::AddLine(const std::vector<std::string>& fields) {
  // Empty fields at the end are dropped but those in between keep their commas: "A", "", "B", ""
  // gives "A,,B". The first field stays even when it is empty.
  std::size_t count = fields.size();
  while (count > 1 && fields[count - 1].empty()) --count;

  for (std::size_t index = 0; index < count; ++index) {
    if (index > 0) pending_ += ',';
    pending_ += fields[index];
  }
  pending_ += kLineEnd;
  ++line_count_;
}

void ExportFile::AddLines(const std::vector<std::string>& fields) {
  for (const std::string& field : fields) {
    if (field.empty()) continue;
    pending_ += field;
    pending_ += kLineEnd;
    // The count shown after "REC:" is of lines, so in this form one record can raise it by
    // several, or by none.
    ++line_count_;
  }
}

void ExportFile::Flush() {
  Check(file_.Write(pending_));
  pending_.clear();
}

void ExportFile::Check(const Result<void>& result) {
  if (result) return;
  failed_ = true;
  ShowDiskError(frame_.dialogue, result.error());
}

}  // namespace etchwork::exchange
