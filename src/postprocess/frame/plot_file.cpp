/*
 * Builds the names of numbered plot files and creates the files, once the name is found acceptable
 * and any existing file may be replaced. Errors go through ReportDiskError, so the user has
 * already seen them when the caller gets the result.
 */
#include "postprocess/frame/plot_file.h"

#include "platform/number_text.h"
#include "platform/text.h"
#include "postprocess/frame/output_menu.h"

namespace etchwork::postprocess {
namespace {

OpenedPlotFile ReportDiskError(Frame& frame, Error error) {
  const std::string message = "Disk error:" + NumberText(ErrorNumber(error));
  frame.dialogue.ShowMessage(message);
  return {.failure = message};
}

bool MayOverwrite(Frame& frame, const std::string& name, Overwrite overwrite) {
  if (overwrite == Overwrite::kAsk) return frame.dialogue.AskYesNoMenu("Overwrite: " + name + "?");
  if (overwrite == Overwrite::kAnnounce) frame.dialogue.ShowMessage("Overwriting" + name);
  return true;
}

}  // namespace

PlotFileName PlotFileSeries::Numbered(int number) const {
  // Prefix "AB" and number 7 give "AB----07". Only the last two digits are kept, so 107 ends in
  // "07" as well.
  const std::string padded = FirstCharacters(prefix + Repeated('-', kPrefixLength), kPrefixLength);
  return {directory, padded + LastCharacters("0" + std::to_string(number), 2), extension};
}

OpenedPlotFile OpenPlotFile(Frame& frame, const PlotFileName& name, Overwrite overwrite) {
  if (!IsPlainName(name.name) || name.name.find('.') != std::string::npos) {
    return ReportDiskError(frame, Error::kBadFileName);
  }

  // Opening for reading is the test for existence, and "not found" is the one error that lets
  // creation go on. The handle's scope ends before Create is called on the same path.
  if (const auto existing = frame.files.OpenRead(name.Path())) {
    if (!MayOverwrite(frame, name.name + name.extension, overwrite)) return {};
  } else if (existing.error() != Error::kFileNotFound) {
    return ReportDiskError(frame, existing.error());
  }

  auto file = frame.files.Create(name.Path());
  if (!file) return ReportDiskError(frame, file.error());
  return {*std::move(file)};
}

}  // namespace etchwork::postprocess
