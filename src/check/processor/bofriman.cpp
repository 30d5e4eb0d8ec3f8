/*
 * Reads the parameters, loads the pad and trace files, runs the check and writes the report. The
 * error file is created before the check starts, so a run that could not report does no work. A
 * file that fails to load does not change the exit code: its status travels in the report, and the
 * exit code tells just whether that was written.
 */
#include "check/processor/bofriman.h"

#include <optional>
#include <utility>

#include "check/processor/passes.h"

namespace etchwork::check {
namespace {

constexpr std::string_view kDefaultParameterFile = "check.prm";
constexpr int kReported = 0;
constexpr int kNotReported = 1;

// The room for both files together. Each takes whole blocks.
constexpr std::size_t kBlockCount = 40;
// Together 40 * 12288 = 491520 bytes. A pad file of 12289 bytes takes two blocks and leaves 38 for
// the traces.
constexpr std::size_t kBlockSize = 12288;

struct LoadedFile {
  CheckStatus status = CheckStatus::kComplete;
  std::string bytes;

  std::size_t Blocks() const { return (bytes.size() + kBlockSize - 1) / kBlockSize; }
};

// A file that fills the free blocks to the last byte counts as too large.
LoadedFile LoadCheckBlocks(FileSystem& files, const std::optional<std::string>& path,
                           std::size_t free_blocks) {
  // A file that the parameters do not name counts as empty, not as an error.
  if (!path) return {};
  Result<File> file = files.OpenRead(*path);
  if (!file) return {.status = CheckStatus::kUnreadable};

  const std::size_t room = free_blocks * kBlockSize;
  Result<std::string> bytes = file->Read(room);
  if (!bytes) return {.status = CheckStatus::kUnreadable};
  // A read that fills the room may have cut the file short, so it is refused rather than checked
  // in part.
  if (bytes->size() == room) return {.status = CheckStatus::kNoMemory};
  return {.bytes = *std::move(bytes)};
}

// Nothing comes back when the parameter file cannot be read; CheckMain then ends with 1 and
// creates no error file.
std::optional<CheckParameters> ReadParameters(FileSystem& files,
                                              const std::vector<std::string>& arguments) {
  if (arguments.size() > 1) return ReadParameterWords(arguments);
  const auto text = files.ReadFile(arguments.empty() ? kDefaultParameterFile : arguments.front());
  if (!text) return std::nullopt;
  return ReadParameterWords(ParameterWords(*text));
}

CheckReport CheckFiles(FileSystem& files, const CheckParameters& parameters) {
  const LoadedFile pads = LoadCheckBlocks(files, parameters.pad_file, kBlockCount);
  if (pads.status != CheckStatus::kComplete) return {.status = pads.status};

  // The traces get the blocks that the pads left, so the pads have to be loaded first.
  const LoadedFile traces =
      LoadCheckBlocks(files, parameters.trace_file, kBlockCount - pads.Blocks());
  if (traces.status != CheckStatus::kComplete) return {.status = traces.status};

  return CheckCopper({UnpackPads(pads.bytes), UnpackTraces(traces.bytes)}, parameters.clearances);
}

// Closing counts as well, since a write may fail as late as that.
int FinishCheck(File& error_file, const CheckReport& report) {
  return error_file.Write(PackReport(report)) && error_file.Close() ? kReported : kNotReported;
}

}  // namespace

int CheckMain(FileSystem& files, const std::vector<std::string>& arguments) {
  const auto parameters = ReadParameters(files, arguments);
  if (!parameters || !parameters->error_file) return kNotReported;

  Result<File> error_file = files.Create(*parameters->error_file);
  if (!error_file) return kNotReported;
  return FinishCheck(*error_file, CheckFiles(files, *parameters));
}

}  // namespace etchwork::check
