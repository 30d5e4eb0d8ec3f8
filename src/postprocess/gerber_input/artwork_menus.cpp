/*
 * Turns the fields of the Gerber menus into file names, and loads or creates the files behind them
 * with the questions and messages that this takes. LoadArtwork and CreateAfterAsking give nothing
 * once the user has been told or has declined, so a caller can simply stop. The names are read
 * from the menus at each call and not kept.
 */
#include "postprocess/gerber_input/artwork_menus.h"

#include "modules/menu_items.h"
#include "platform/number_text.h"
#include "postprocess/frame/size_text.h"
#include "postprocess/gerber_input/artwork_file.h"

namespace etchwork::postprocess {
namespace {

// The directory is a word of the field itself, while the name is the label on the item below it.
PlotFileName NamedFile(Kernel& kernel, MenuItem directory, MenuItem name, std::string extension) {
  return {FetchMenuItemWord(kernel, directory), ReadItemText(kernel, name.Below()),
          std::move(extension)};
}

}  // namespace

PlotFileName GerberFileName(Kernel& kernel) {
  return NamedFile(kernel, kGerberDirectoryField, kGerberNameField,
                   ReadItemText(kernel, kExtensionField.Below()));
}

PlotFileName InfoFileName(Kernel& kernel) {
  return NamedFile(kernel, kInfoDirectoryField, kInfoNameField, ".INF");
}

PlotFileName ArtworkFileName(Kernel& kernel, MenuItem name_field) {
  return NamedFile(kernel, kArtworkDirectoryField, name_field, kArtworkExtension);
}

std::string FileComplaint(const std::string& file, Error error) {
  if (error == Error::kFileNotFound) return file + " not found";
  return file + " Disk error:" + NumberText(ErrorNumber(error));
}

std::optional<Artwork> LoadArtwork(Frame& frame, MenuItem name_field) {
  const PlotFileName name = ArtworkFileName(frame.kernel, name_field);

  // Until a file is chosen the label reads "af:" or "cf:".
  auto artwork = IsPlainName(name.name) ? ReadArtwork(frame.files, name.Path())
                                        : Result<Artwork>(Error::kFileNotFound);
  if (artwork) return *std::move(artwork);

  // kWrongFormat is the same value as Error::kPastEnd, so a file that ends too soon gets this
  // message and not a disk error number.
  frame.dialogue.AlertMessage(artwork.error() == kWrongFormat
                                  ? "ARTWRK file - wrong format"
                                  : FileComplaint(name.Path(), artwork.error()));
  return std::nullopt;
}

std::optional<File> CreateAfterAsking(Frame& frame, const PlotFileName& name) {
  const std::string path = name.Path();
  // Stays as it is when the name is not plain, so that such a name ends in the complaint below
  // without a call to the file system.
  Result<File> file = Error::kBadFileName;
  if (IsPlainName(name.name)) {
    if (frame.files.Exists(path) && !frame.dialogue.AskYesNoMenu("Overwrite " + path + "?")) {
      return std::nullopt;
    }
    file = frame.files.Create(path);
  }

  if (file) return *std::move(file);
  frame.dialogue.AlertMessage(FileComplaint(path, file.error()));
  return std::nullopt;
}

bool AskWithNote(Frame& frame, std::string_view question, std::string_view note) {
  const bool confirmed = frame.dialogue.AskYesNoMenu(question, {.note = note});
  frame.dialogue.ShowStatusNote("");
  return confirmed;
}

std::string BothUnits(double mils, std::string_view separator) {
  return InchDigits(mils) + kInchMark + std::string(separator) + MillimetreDigits(mils, 2) + "mm";
}

}  // namespace etchwork::postprocess
