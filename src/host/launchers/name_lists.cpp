/*
 * Collects names from a directory or the database into a Listing and shows it in pages of columns.
 * ListObjects picks the collector by the kind in the request, and ShowListing cuts the result into
 * pages and waits for a key after each. A kind that is not known gives no Listing at all, whereas
 * a known one without matches gives an empty Listing, which is still shown with its title and a
 * count of 0.
 */
#include "host/launchers/name_lists.h"

#include <algorithm>

#include "platform/text.h"

namespace etchwork::host {
namespace {

constexpr TextPosition kTitlePosition{1, 4};
constexpr TextPosition kFirstName{3, 4};
constexpr int kRowsPerPage = 20;
constexpr int kColumnsPerPage = 5;
// Five columns of 15 from column 4 end at column 78.
constexpr int kColumnWidth = 15;
constexpr int kNamesPerPage = kRowsPerPage * kColumnsPerPage;

// An empty prefix matches every name. Names are sorted after their trailing blanks are cut.
template <typename Record>
std::vector<std::string> NamesOf(Walk<Record> objects, std::string_view prefix = {}) {
  std::vector<std::string> names;
  for (const Record& object : objects) {
    if (object.name.starts_with(prefix)) names.push_back(TrimmedRight(object.name));
  }
  std::ranges::sort(names);
  return names;
}

// Components are read from the selected page, so the board page is selected for the walk and the
// caller's page put back once the names are copied out.
std::vector<std::string> BoardComponentNames(Kernel& kernel, std::string_view prefix) {
  const PageId page = kernel.GetCurrentPage().id;
  kernel.SelectPage(kBoardPage);
  std::vector<std::string> names = NamesOf(kernel.Components(), prefix);
  kernel.SelectPage(page);
  return names;
}

Listing ListSymbolUsers(Kernel& kernel, const std::string& name) {
  Listing listing{"Components with the symbol " + name};
  if (const auto symbol = kernel.FindSymbol(name)) {
    listing.names = NamesOf(kernel.SymbolUsers(symbol->id));
  }
  return listing;
}

Listing ListNetNodes(Kernel& kernel, const std::string& name) {
  Listing listing{"Nodes of the net " + name};
  // An unknown net falls back on the number of a default Net. Nodes stay in the order of the walk,
  // unsorted, as in "U3, 14".
  for (const NetNode& node : kernel.NetNodes(kernel.FindNet(name).value_or(Net{}).id)) {
    const auto component = kernel.GetComponent(node.pin.component);
    listing.names.push_back((component ? component->name : "?") + ", " +
                            std::to_string(node.pin.number));
  }
  return listing;
}

void ShowPage(Frame& frame, const Listing& listing, int first, int end) {
  frame.fields.ClearScreen();
  const std::string count = " (" + std::to_string(listing.names.size()) + ")";
  frame.screen.PrintAt(kTitlePosition, listing.title + count, kTitleColours);

  for (int place = 0; first + place < end; ++place) {
    // Names run down a column before the next one starts: place 23 is row 3 + 3 = 6, column 4 + 15
    // = 19. Cutting at 14 characters leaves a blank between columns.
    const TextPosition at{kFirstName.row + place % kRowsPerPage,
                          kFirstName.column + place / kRowsPerPage * kColumnWidth};
    frame.screen.PrintAt(at, FirstCharacters(listing.names[first + place], kColumnWidth - 1));
  }
}

}  // namespace

Listing ListDirectory(Frame& frame, SystemString directory, std::string_view extension) {
  const std::string pattern = frame.kernel.GetSystemString(directory).append("*").append(extension);
  // A search that fails is shown as an empty list.
  return {"Files " + pattern, frame.files.Search(pattern).value_or({})};
}

std::optional<Listing> ListObjects(Kernel& kernel, const UtilitiesRequest& request) {
  const std::string& kind = request.arguments[0];
  const std::string& name = request.arguments[1];
  const std::string& prefix = request.arguments[2];

  // A given name takes precedence over the prefix, so these two tests must stay above the plain
  // lists.
  if (kind == "SYM" && !name.empty()) return ListSymbolUsers(kernel, name);
  if (kind == "NET" && !name.empty()) return ListNetNodes(kernel, name);
  if (kind == "SYM") return Listing{"Symbols", NamesOf(kernel.Symbols(), prefix)};
  if (kind == "DEVI") return Listing{"Devices", NamesOf(kernel.Devices(), prefix)};
  if (kind == "COMP") return Listing{"Components", BoardComponentNames(kernel, prefix)};
  if (kind == "NET") return Listing{"Nets", NamesOf(kernel.Nets(), prefix)};
  return std::nullopt;
}

void ShowListing(Frame& frame, Prompter& prompter, const Listing& listing) {
  const int count = static_cast<int>(listing.names.size());
  int first = 0;
  // Stops before the last page, which has a prompt of its own: 250 names give pages from 0, 100
  // and 200, and exactly 100 give one.
  for (; first + kNamesPerPage < count; first += kNamesPerPage) {
    ShowPage(frame, listing, first, first + kNamesPerPage);
    if (prompter.AskKey("Strike any key for more, <Esc> to end").character == kEscape) return;
  }
  ShowPage(frame, listing, first, count);
  prompter.AskKey("Strike any key");
}

}  // namespace etchwork::host
