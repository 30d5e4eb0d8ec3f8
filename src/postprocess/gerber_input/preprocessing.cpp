/*
 * Converts a Gerber file, and any continuation files, into one artwork file. Data go from the file
 * in pieces to the parser, and its strokes go one by one to the writer. One parser and one writer
 * serve the whole run, so position, aperture and an open line of thought in the data carry over
 * from file to file. Only Finish completes the artwork, and a failed read or write ends the run
 * without it.
 */
#include "postprocess/gerber_input/preprocessing.h"

#include "platform/number_text.h"
#include "postprocess/gerber_input/artwork_file.h"
#include "postprocess/gerber_input/gerber_settings.h"

namespace etchwork::postprocess {
namespace {

constexpr std::size_t kPieceLength = 16384;
constexpr char kEndOfText = '\x1A';

std::string ComplaintAbout(const PlotFileName& gerber, Error error) {
  return FileComplaint(gerber.name + gerber.extension, error);
}

// Until a file is chosen its name reads "gf:".
Result<File> OpenGerberFile(FileSystem& files, const PlotFileName& name) {
  if (!IsPlainName(name.name)) return Error::kFileNotFound;
  return files.OpenRead(name.Path());
}

// The format is read from the menus once, on construction, and holds for all the files of the run.
class Preprocessor {
 public:
  Preprocessor(Frame& frame, File artwork, ApertureLists apertures)
      : frame_(frame),
        parser_(ReadGerberFormat(frame.kernel)),
        writer_(std::move(artwork), std::move(apertures)) {}

  void Run(File gerber, PlotFileName name);

 private:
  // These give false, after a message, when a file fails.
  bool Convert(File& gerber, const PlotFileName& name);
  bool Written(Result<void> outcome);

  std::optional<std::string> AskForContinuation();
  void Finish(const Remark& remark = {});

  Frame& frame_;
  GerberParser parser_;
  ArtworkWriter writer_;
};

// Goes on from file to file until the closing "M02" is met or the user has no more to give.
void Preprocessor::Run(File gerber, PlotFileName name) {
  while (Convert(gerber, name)) {
    const auto next_name = parser_.ended() ? std::nullopt : AskForContinuation();
    if (!next_name) return Finish();

    // Only the name changes; directory and extension stay those of the first file.
    name.name = *next_name;
    auto next = OpenGerberFile(frame_.files, name);
    // What was converted so far is still completed, with the complaint as a remark.
    if (!next) return Finish({.note = ComplaintAbout(name, next.error())});
    gerber = *std::move(next);
    parser_.DropUnfinishedBlock();
  }
}

// True means that this file is used up, whether or not "M02" was met.
bool Preprocessor::Convert(File& gerber, const PlotFileName& name) {
  for (;;) {
    const auto piece = gerber.Read(kPieceLength);
    if (!piece) {
      frame_.dialogue.AlertMessage(ComplaintAbout(name, piece.error()));
      return false;
    }

    // The text ends at the first end mark, if there is one; otherwise the whole piece counts.
    std::string_view data = std::string_view(*piece).substr(0, piece->find(kEndOfText));
    // Taken before NextStroke shortens the view. A short piece is the last: 40000 characters come
    // as 16384, 16384 and 7232. An end mark shortens its piece as well, so nothing behind it is
    // read.
    const bool is_last = data.size() < kPieceLength;
    while (const auto stroke = parser_.NextStroke(data)) {
      if (!Written(writer_.Add(*stroke))) return false;
    }
    frame_.dialogue.ShowMessage("Block:" + NumberText(writer_.records_stored()));
    if (is_last || parser_.ended()) return true;
  }
}

// Turns a failed write into a message that names the artwork file, and tells the caller to stop.
bool Preprocessor::Written(Result<void> outcome) {
  if (outcome) return true;
  frame_.dialogue.AlertMessage(
      FileComplaint(ArtworkFileName(frame_.kernel).Path(), outcome.error()));
  return false;
}

std::optional<std::string> Preprocessor::AskForContinuation() {
  if (!AskWithNote(frame_, "No EOF in input file", "Continuation file ?")) {
    return std::nullopt;
  }
  return SelectGerberFile(frame_);
}

void Preprocessor::Finish(const Remark& remark) {
  if (Written(writer_.Finish())) frame_.dialogue.ShowNoticeMenu("Preprocessing Completed", remark);
}

}  // namespace

// The Gerber file is opened first, so a wrong name is reported before the user is asked about the
// artwork file or that file is created.
void PreprocessGerber(Frame& frame, ApertureLists apertures) {
  const PlotFileName name = GerberFileName(frame.kernel);
  auto gerber = OpenGerberFile(frame.files, name);
  if (!gerber) return frame.dialogue.AlertMessage(ComplaintAbout(name, gerber.error()));

  auto artwork = CreateAfterAsking(frame, ArtworkFileName(frame.kernel));
  if (!artwork) return;
  Preprocessor(frame, *std::move(artwork), std::move(apertures)).Run(*std::move(gerber), name);
}

}  // namespace etchwork::postprocess
