/*
 * Finds the symbol for a patch or a tool by name, in three steps: the board's library, a file in
 * the marker directory, a plain circle. Whatever is found in a later step is put in the library
 * under the same name, so the next hole of that kind ends at the first step.
 */
#include "plotting/drill_plots/markers.h"

namespace etchwork::plotting {
namespace {

constexpr int kPatternRadius = 30;
constexpr int kToolRadius = 25;
constexpr std::string_view kSymbolFileMark = "MARK75";

SymbolId CreateCircleSymbol(Kernel& kernel, const std::string& name, int radius) {
  const auto symbol = kernel.CreateSymbol(name);
  // An empty id tells the caller that the symbol could not be made.
  if (!symbol) return {};

  kernel.AddSymbolPad(*symbol, {}, {});
  kernel.AddSymbolElement(*symbol,
                          SymbolElement::MakeCircle({}, radius, Layer::kComponentPrint, 0));
  return *symbol;
}

}  // namespace

SymbolId MarkerLibrary::PatternSymbol(int patch) {
  return Fetch("@PT" + std::to_string(patch), kPatternRadius);
}

SymbolId MarkerLibrary::ToolSymbol(int tool) {
  return Fetch("@TO" + std::to_string(tool), kToolRadius);
}

SymbolId MarkerLibrary::Fetch(const std::string& name, int default_radius) {
  if (const auto found = frame_.kernel.FindSymbol(name)) return found->id;
  if (const SymbolId loaded = Load(name)) return loaded;
  return CreateCircleSymbol(frame_.kernel, name, default_radius);
}

SymbolId MarkerLibrary::Load(const std::string& name) {
  const std::string path = directory_ + name + ".LAY";
  auto file = frame_.files.OpenText(path);
  if (!file) return Complain(name + ".LAY not found ");
  // The first line is checked before the kernel loads anything, so a file of another kind leaves
  // the library as it was.
  if (file->ReadLine().value_or("") != kSymbolFileMark) {
    return Complain(name + ".LAY incorrect file format");
  }

  const auto loaded = frame_.kernel.LoadSymbolFile(path);
  if (!loaded)
    return Complain(loaded.out_of_room ? "Local Library full" : name + ".LAY not found ");

  // Fetch looks for this name, whatever the file called its symbol.
  frame_.kernel.RenameSymbol(loaded.id, name);
  frame_.kernel.SetSymbolFlags(loaded.id, SetBits(kSymbolEdited));
  return loaded.id;
}

SymbolId MarkerLibrary::Complain(const std::string& message) {
  frame_.speaker.Beep();
  run_.PauseForMedia(message);
  // The empty id sends Fetch on to the circle once the pause is over.
  return {};
}

}  // namespace etchwork::plotting
