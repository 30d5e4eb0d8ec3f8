/*
 * Turns the text of a batch list into entries, one for each line that is not blank: a file's path,
 * followed by the values of its print style. Reading ends at the end of the text or at a line that
 * starts with "#". A single bad line rejects the whole list, so the caller gets either every entry
 * or none.
 */
#include "plotting/printer_plot/batch_list.h"

#include <utility>

#include "platform/file_system.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "platform/text_reader.h"
#include "postprocess/frame/plot_target.h"

namespace etchwork::plotting::printing {
namespace {

// A missing number is out of every range.
double TakeNumber(TextReader& line) {
  const std::string item = line.ReadTextItem().value_or("");
  return item.empty() ? -1 : TextValue(item);
}

bool ReadSwitch(TextReader& line, bool& on) {
  const double value = TakeNumber(line);
  // Only 1 and 0 are accepted; anything else, including the -1 of a missing number, fails.
  on = value == 1;
  return on || value == 0;
}

bool ReadGap(TextReader& line, const Units& units, int& mils) {
  mils = units.Typed(TakeNumber(line));
  return IsGapSize(mils);
}

// Each mode takes only as many values as it needs.
bool ReadStyle(TextReader& line, const Units& units, PrintStyle& style) {
  style.mode = static_cast<PrintMode>(Round(TakeNumber(line)));
  if (style.mode == PrintMode::kSinglePage || style.mode == PrintMode::kDoublePage) return true;

  style.scale = TakeNumber(line);
  if (!postprocess::IsPlotScale(style.scale)) return false;
  if (style.mode == PrintMode::kScaled) return true;

  // Values that are not read keep what the caller's style gave them, as each entry starts as a
  // copy of it.
  if (style.mode != PrintMode::kArtwork || !ReadSwitch(line, style.airgap_artwork)) return false;
  if (!style.airgap_artwork) return true;

  return ReadSwitch(line, style.via_relief) && ReadSwitch(line, style.pad_relief) &&
         ReadGap(line, units, style.airgap) && ReadGap(line, units, style.thrupass);
}

}  // namespace

std::optional<std::vector<BatchEntry>> ReadBatchList(std::string text, const Units& units,
                                                     const PrintStyle& style) {
  std::vector<BatchEntry> entries;
  TextReader lines(std::move(text));
  for (auto next = lines.ReadLine(); next && !next->starts_with('#'); next = lines.ReadLine()) {
    if (IsBlank(*next)) continue;
    TextReader line(*next);
    const PathPieces path = SplitPath(line.ReadTextItem().value_or(""));
    BatchEntry entry{path.drive + path.directory, path.name, path.extension, style};
    // One entry more than the limit also rejects the list, instead of cutting it short.
    if (!ReadStyle(line, units, entry.style) || std::ssize(entries) == kMostBatchEntries) {
      return std::nullopt;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace etchwork::plotting::printing
