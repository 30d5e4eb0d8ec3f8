/*
 * Gathers the names of devices and symbols that the wirelist uses and the board lacks, and loads
 * them in two rounds. Devices come first, because a loaded device names a symbol that may itself
 * be missing. Both rounds share LoadAll, which tries the names, lists those left, asks, and tries
 * again, perhaps after the user has typed another directory.
 */
#include "exchange/wirelist/missing_parts.h"

#include <algorithm>
#include <functional>

#include "exchange/wirelist/questions.h"
#include "modules/library_search.h"
#include "platform/text.h"

namespace etchwork::exchange::wirelist {
namespace {

using Names = std::vector<std::string>;

constexpr TextPosition kHeadingAt{2, 1};
constexpr int kFirstNameRow = 4;
constexpr int kLastNameRow = 18;
constexpr int kNamesInRow = 8;
constexpr int kNameSpacing = 10;
constexpr int kQuestionRow = 20;
constexpr TextPosition kDirectoryPromptAt{23, 33};

struct Search {
  std::string_view heading;
  std::string_view question;
  std::string_view directory_prompt;
  // A reference to the member of Libraries, so that what AskForDirectory writes here is in place
  // for the next round of loading.
  std::string& directory;
  std::function<bool(const std::string&)> load;
};

void AddOnce(Names& names, const std::string& name) {
  if (std::ranges::find(names, name) == names.end()) names.push_back(name);
}

// Eight names go in a row, so place 9 lands in row 5, column 11. Rows 4 to 18 hold 120 names;
// those beyond are not shown but stay in the search.
void ListNames(TextScreen& screen, const Names& names) {
  for (int place = 0; place < std::ssize(names); ++place) {
    const TextPosition at{kFirstNameRow + place / kNamesInRow,
                          1 + place % kNamesInRow * kNameSpacing};
    if (at.row > kLastNameRow) break;
    screen.PrintAt(at, FirstCharacters(names[place], kNameLength));
  }
}

void AskForDirectory(Frame& frame, const Search& search) {
  frame.screen.PrintAt(kDirectoryPromptAt, std::string(search.directory_prompt) + " - ");
  const std::string answer = Trimmed(InputLine(frame.keyboard, frame.screen));
  if (answer.empty()) return;
  // LIB becomes LIB\, while A: stays as it is, because a backslash after the colon would turn the
  // drive's current directory into its root.
  search.directory = answer.ends_with('\\') || answer.ends_with(':') ? answer : answer + '\\';
}

// Gives the names that the user chose to do without.
Names LoadAll(Frame& frame, const Search& search, Names names) {
  while (!names.empty()) {
    frame.fields.ClearScreen();
    frame.screen.PrintAt(kHeadingAt, search.heading);
    // Loading happens inside the test: a name leaves the list when its load succeeds, and the
    // others are tried again in the next round.
    std::erase_if(names, search.load);
    if (names.empty()) break;

    ListNames(frame.screen, names);
    frame.speaker.Tone(kRefusalTone);
    frame.screen.PrintAt({kQuestionRow, 1}, search.question);
    if (Choose(frame, {{"YES", {kQuestionRow, 60}}, {"NO", {kQuestionRow, 70}}}) == "NO") break;
    AskForDirectory(frame, search);
  }
  return names;
}

Names LoadDevices(Frame& frame, Libraries& libraries, const Names& names) {
  const auto load = [&](const std::string& name) { return bool(libraries.FindOrLoadDevice(name)); };
  return LoadAll(frame,
                 {"Searching Devices in Primary & Secondary Libraries - ",
                  "  Can't Find Above Listed Devices. Search Again ? -",
                  "Define New Device Library", libraries.device_directory, load},
                 names);
}

void LoadSymbols(Frame& frame, Libraries& libraries, const Names& names) {
  const auto load = [&](const std::string& name) { return bool(libraries.FindOrLoadSymbol(name)); };
  LoadAll(frame,
          {"Searching Symbols in Primary & Secondary Libraries - ",
           "  Can't Find Above Listed Symbols. Search Again ? -", "Define New Symbol Library",
           libraries.symbol_directory, load},
          names);
}

}  // namespace

void LoadMissingParts(Frame& frame, const Wirelist& wirelist) {
  using enum ComponentLine::Kind;
  Kernel& kernel = frame.kernel;
  Libraries libraries(kernel, frame.files);

  Names devices;
  Names symbols;
  const auto need_symbol = [&](const std::string& name) {
    if (!kernel.FindSymbol(name)) AddOnce(symbols, name);
  };
  for (const ComponentLine& line : wirelist.components) {
    if (line.kind == kDevice && !kernel.FindDevice(line.type_name))
      AddOnce(devices, line.type_name);
    if (line.kind == kBareSymbol) need_symbol(line.type_name);
  }

  // A device that was not found may be the name of a symbol, which is how TypeOf in the component
  // import takes it.
  for (const std::string& name : LoadDevices(frame, libraries, devices)) need_symbol(name);
  for (const Device& device : kernel.Devices()) {
    if (const auto layout = kernel.GetDeviceElement(device.id, kLayoutElement)) {
      need_symbol(layout->symbol_name);
    }
  }
  LoadSymbols(frame, libraries, symbols);
}

}  // namespace etchwork::exchange::wirelist
