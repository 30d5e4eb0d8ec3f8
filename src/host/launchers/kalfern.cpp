// KALFERN, the utilities.

#include <algorithm>

#include "host/launchers/board_keeper.h"
#include "host/launchers/launchers.h"
#include "host/launchers/name_lists.h"
#include "modules/hand_over.h"
#include "platform/text.h"

namespace etchwork::host {
namespace {

constexpr ProgramOptions kProgram = {.name = "KALFERN"};

// One request being served. What it tells the user last is shown until a key is struck.
class Utilities {
 public:
  Utilities(Frame& frame, KernelState& state, const UtilitiesRequest& request)
      : frame_(frame), request_(request), keeper_(frame, state, prompter_) {}

  void Serve() {
    // Listings and prompts are both printed on the text screen, so graphics mode has to end before
    // the request is served.
    frame_.LeaveGraphics();
    if (!ServeKnownRequest()) prompter_.Tell("Function not included");
    // Every question clears the told text once it is answered, so after a listing or a refused
    // overwrite there is nothing left here and the user is not made to strike a second key.
    if (!prompter_.told().empty()) prompter_.AskKey(prompter_.told() + ". Strike any key");
  }

 private:
  bool ServeKnownRequest() {
    switch (request_.utility) {
      case Utility::kLoadBoard:
        LoadBoard();
        return true;
      case Utility::kSaveSymbols:
        SaveSymbols(IsUnasked() ? kernel_.Symbols().ToVector() : AskForSymbol());
        return true;
      case Utility::kFiles:
        // A kind that ListObjects does not know comes back as nothing. Show then returns false,
        // and Serve reports the function as not included.
        return Show(subject() == "FILE" ? ListDirectory(frame_, SystemString::kDataDirectory, ".*")
                                        : ListObjects(kernel_, request_));
      case Utility::kLibrary:
        return Show(ListDirectory(frame_, SystemString::kSymbolDirectory, extension()));
      case Utility::kDeviceFiles:
        return Show(ListDirectory(frame_, SystemString::kDeviceDirectory, extension()));
      default:
        return false;
    }
  }

  const std::string& subject() const { return request_.arguments[0]; }
  const std::string& extension() const { return request_.arguments[1]; }

  // Whether the caller has settled what to load or save, so that the user is not asked.
  bool IsUnasked() const { return request_.b != 0; }

  bool Show(const std::optional<Listing>& listing) {
    if (listing) ShowListing(frame_, prompter_, *listing);
    return listing.has_value();
  }

  void LoadBoard() {
    if (!IsUnasked()) return keeper_.Open();
    if (!keeper_.Guard()) return;
    // Empties the row and the told text, so that Serve does not repeat after the load what was
    // said before it.
    prompter_.Tell("");
    keeper_.Load(BoardPath(kernel_, subject()));
  }

  std::vector<Symbol> AskForSymbol() {
    const std::string name = prompter_.AskName("Symbol name - ").value_or("");
    if (name.empty()) return {};

    // The name is tried as typed, then in capitals: "dip14" finds a symbol of that very name
    // first, and "DIP14" only failing that.
    auto symbol = kernel_.FindSymbol(name);
    if (!symbol) symbol = kernel_.FindSymbol(ToUpper(name));
    if (symbol) return {*symbol};
    prompter_.Tell("Symbol " + name + " not found");
    return {};
  }

  // Nothing for a name that would lead out of the library.
  std::optional<std::string> PathOf(const Symbol& symbol) {
    const std::string name = TrimmedRight(symbol.name);
    if (!IsFileName(name)) return std::nullopt;
    return kernel_.GetSystemString(SystemString::kSymbolDirectory) + name + extension();
  }

  // A symbol whose name gives no path counts as having no file. It therefore stays in the list and
  // ends up among the failed ones.
  bool HasFile(const Symbol& symbol) {
    const auto path = PathOf(symbol);
    return path && frame_.files.Exists(*path);
  }

  // Where the user declines to overwrite, the symbols that have no file yet are still written.
  void SaveSymbols(std::vector<Symbol> symbols) {
    // After a question, an empty list means that no name was given or none was found, and
    // returning here keeps the "not found" text. An unasked request goes on and reports "0
    // written, 0 failed".
    if (symbols.empty() && !IsUnasked()) return;

    const auto has_file = [this](const Symbol& symbol) { return HasFile(symbol); };
    if (std::ranges::any_of(symbols, has_file)) {
      const Reply reply = prompter_.AskYesNo("Overwrite");
      if (reply == Reply::kOther) return;
      if (reply == Reply::kNo) std::erase_if(symbols, has_file);
    }

    // Symbols dropped by a No count neither way: of 5 symbols, 2 with files, 3 are tried, and if
    // one of them fails the text is "2 written, 1 failed".
    const auto written = std::ranges::count_if(symbols, [this](const Symbol& symbol) {
      const auto path = PathOf(symbol);
      return path && kernel_.SaveSymbolFile(symbol.id, *path);
    });
    prompter_.Tell(std::to_string(written) + " written, " +
                   std::to_string(std::ssize(symbols) - written) + " failed");
  }

  Frame& frame_;
  Kernel& kernel_ = frame_.kernel;
  const UtilitiesRequest& request_;
  // Members are initialised in this order. The prompter needs frame_, and the keeper is handed the
  // prompter, so it has to come last.
  Prompter prompter_ = Prompter::OnTextScreen(frame_.keyboard, frame_.screen);
  BoardKeeper keeper_;
};

}  // namespace

void RunKalfern(Machine& machine, KernelState& state) {
  Frame frame(machine, kProgram);
  const auto request = ReadUtilitiesRequest(frame.kernel);
  if (request) Utilities(frame, state, *request).Serve();

  // The text screen has replaced the picture. LAYOUT takes this parameter as a sign that its view
  // is lost, and recentres.
  frame.kernel.SetParameter(kParamRedrawPending, 1);
  ClearUtilitySlots(frame.kernel);
  frame.ChainProgram(request ? request->continue_with : "JOVANTIK");
}

}  // namespace etchwork::host
