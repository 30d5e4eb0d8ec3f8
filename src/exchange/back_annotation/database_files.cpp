/*
 * Saves the board's database and then stamps the integrity word into the heads of the board and
 * schematic files. SaveLayoutDatabase updates the word in the kernel before it writes, so that the
 * saved database contains it. MarkDatabaseFiles must follow a successful save, for it patches the
 * files in place and leaves alone one that does not exist. The two share no state but the kernel's
 * integrity word.
 */
#include "exchange/back_annotation/database_files.h"

#include "modules/integrity.h"
#include "platform/number_text.h"

namespace etchwork::exchange {
namespace {

// Bits of the integrity word.
constexpr int kSchematicFileExists = 1;
constexpr int kLayoutFileWritten = 2;
constexpr int kLowByte = 0xFF;

// The tag goes to byte 6 of the file and the word to byte 7.
constexpr int kMarkOffset = 6;
constexpr char kMarkTag = 'I';

constexpr int kProbePlace = 1;

// Leaves the file as it is, or absent. The board's name may come from a file, and must not lead out
// of the directory.
Result<void> ProbeLayoutFile(FileSystem& disk, const BoardFiles& files) {
  if (!IsPlainName(files.name)) return Error::kBadFileName;
  const std::string path = files.Layout();
  // An existing file is opened for update, to learn whether it can be written. An absent one is
  // only opened for reading, which creates nothing; the error "not found" then counts as success.
  const Result<File> file = disk.Exists(path) ? disk.OpenUpdate(path) : disk.OpenRead(path);
  if (file || file.error() == Error::kFileNotFound) return {};
  return file.error();
}

bool MarkFile(FileSystem& disk, const std::string& path, int word) {
  if (!disk.Exists(path)) return false;
  // One byte is all the room there is, so only the low eight bits of the word are kept.
  const std::string mark{kMarkTag, static_cast<char>(word)};
  Result<File> file = disk.OpenUpdate(path);
  // Stops at the first step that fails. Closing counts as well, since written data may fail to
  // reach the disk until then.
  return file && file->Seek(kMarkOffset) && file->Write(mark) && file->Close();
}

}  // namespace

bool SaveLayoutDatabase(Frame& frame, const BoardFiles& files) {
  // A database without the word is saved all the same.
  if (const auto word = ReadIntegrityWord(frame.kernel)) {
    const FlagChange change =
        SetBitsIf(frame.files.Exists(files.Schematic()), kSchematicFileExists);
    WriteIntegrityWord(frame.kernel, change.AppliedTo(*word & kLowByte) | kLayoutChanged);
  }

  if (const auto probe = ProbeLayoutFile(frame.files, files); !probe) {
    frame.dialogue.BeepMessage("ERR:" + NumberText(ErrorNumber(probe.error())) +
                               " ERL:" + NumberText(kProbePlace));
    return false;
  }
  frame.dialogue.BeepMessage("Saving " + files.Layout());
  if (frame.kernel.SaveDatabase(files.Layout())) return true;
  frame.dialogue.BeepMessage("Disk Error");
  return false;
}

Reentry MarkDatabaseFiles(Frame& frame, const BoardFiles& files) {
  const auto saved_word = ReadIntegrityWord(frame.kernel);
  if (!saved_word) return Reentry::kNoIntegrityWord;

  frame.dialogue.BeepMessage("Updating integration info");
  const int word = *saved_word | kLayoutFileWritten;
  WriteIntegrityWord(frame.kernel, word);

  const bool schematic_marked = MarkFile(frame.files, files.Schematic(), word);
  if (!schematic_marked) frame.dialogue.BeepMessage("Integration info update failed in SCHEMA");
  if (!MarkFile(frame.files, files.Layout(), word)) {
    frame.dialogue.BeepMessage("Integration info update failed in LAYOUT");
  }
  // Only the schematic decides the answer; a failure with the board's file is just shown to the
  // user.
  return schematic_marked ? Reentry::kSchematicMarked : Reentry::kSchematicNotMarked;
}

}  // namespace etchwork::exchange
