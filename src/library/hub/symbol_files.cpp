/*
 * Loads symbols from the symbol directory, by name or from a browser with previews, and hands
 * saving and listing to the utilities. ReadSymbolFile makes a new symbol of a file, and LoadSymbol
 * installs it under its name in place of an old one. The browser uses the first step alone for its
 * preview, which therefore sits in the library as a temporary symbol until it is dropped. Request
 * does not return, so nothing may be left to do after it.
 */
#include "library/hub/symbol_files.h"

#include "library/file_menu.h"
#include "modules/hand_over.h"
#include "platform/text.h"

namespace etchwork::library::hub {
namespace {

constexpr std::string_view kSignature = "MARK75";
constexpr std::string_view kPreviewName = "$$$$$$$$";

// Makes a new symbol of the file, or tells the user why not.
std::optional<SymbolId> ReadSymbolFile(Hub& hub, const std::string& name) {
  const auto fail = [&](std::string_view reason) {
    hub.dialogue.BeepMessage(reason);
    return std::nullopt;
  };

  const std::string path = hub.kernel.GetSystemString(SystemString::kSymbolDirectory)
                               .append(name)
                               .append(hub.SymbolExtension());
  auto file = hub.frame.files.OpenText(path);
  if (!file) return fail(path + " not found");
  // An empty file counts as a wrong format too. The test comes before the kernel loads the file,
  // so a refused file makes no symbol.
  if (file->ReadLine().value_or("") != kSignature) return fail("INCORRECT FILE FORMAT");

  const Loaded<SymbolId> loaded = hub.kernel.LoadSymbolFile(path);
  if (!loaded) return fail(loaded.out_of_room ? "LOCAL LIBRARY FULL" : "FILE READ ERROR");
  return loaded.id;
}

// The same, in place of the library's symbol of that name.
std::optional<SymbolId> LoadSymbol(Hub& hub, const std::string& name) {
  // Looked up before the load, as a search by name afterwards could find the new symbol. If the
  // file cannot be read, the old symbol stays.
  const auto replaced = hub.kernel.FindSymbol(name);
  const auto loaded = ReadSymbolFile(hub, name);
  if (!loaded) return std::nullopt;
  return hub.Install(*loaded, name, replaced);
}

class Browser : public FileMenu {
 public:
  explicit Browser(Hub& hub)
      : FileMenu(hub.frame, "Select Symbol for Display", hub.StandardZoom()), hub_(hub) {}

  void Run() {
    hub_.kernel.ClearView();
    const std::string directory = hub_.kernel.GetSystemString(SystemString::kSymbolDirectory);
    // No preview has been made yet, so there is none to drop on this way out.
    if (!List(directory, hub_.SymbolExtension())) return;

    hub_.ShowTrueWidthsOnLayout();
    Browse();
    DropPreview();
  }

 private:
  bool IsLoaded(std::string_view name) override { return hub_.kernel.FindSymbol(name).has_value(); }

  // The old preview goes first, so at most one exists and its room is free for the next. The new
  // one is renamed, or IsLoaded would find it and take the file for one already loaded. Its real
  // name is kept for LoadPreviewed.
  bool Preview(const ListedName& listed) override {
    DropPreview();
    preview_ = ReadSymbolFile(hub_, listed.name);
    if (!preview_) return false;

    preview_name_ = listed.name;
    hub_.kernel.RenameSymbol(*preview_, kPreviewName);
    ShowAtNewZoom();
    hub_.dialogue.ShowMessage(listed.name + " (<F1> to load this symbol)");
    return true;
  }

  // Needs a preview on hand, so Preview calls it only after a successful read.
  void ShowAtNewZoom() override { hub_.ShowLibrarySymbol(*preview_, zoom()); }
  // Reads the file a second time, under its real name. The preview is a separate symbol and
  // remains until DropPreview.
  void LoadPreviewed() override { LoadSymbol(hub_, preview_name_); }

  void DropPreview() {
    if (!preview_) return;
    hub_.kernel.DeleteSymbol(*preview_);
    hub_.kernel.ClearView();
    preview_.reset();
  }

  Hub& hub_;
  std::optional<SymbolId> preview_;
  std::string preview_name_;
};

// For all symbols, the first argument is ALL and b is 1. The extension tells the utility which
// kind of symbol file is meant.
[[noreturn]] void Request(Hub& hub, Utility utility, bool for_all = false) {
  ChainUtilities(hub.frame,
                 {.continue_with = std::string(hub.frame.name()),
                  .utility = utility,
                  .arguments = {for_all ? "ALL" : "", std::string(hub.SymbolExtension())},
                  .b = for_all ? 1 : 0});
}

}  // namespace

void LoadNamedSymbol(Hub& hub, const Event& event) {
  const auto answer = hub.AskName(hub.kernel.GetCaption(event.Picked()) + " name - ");
  if (!answer) return;

  // Cut so that no padding gets into the file path.
  const std::string name = CutAtBlank(*answer);
  if (const auto symbol = LoadSymbol(hub, name)) {
    hub.ShowLibrarySymbol(*symbol);
    hub.dialogue.ShowMessage(name + " loaded");
  }
}

void BrowseSymbolFiles(Hub& hub) { Browser(hub).Run(); }

void SaveOneSymbol(Hub& hub) { Request(hub, Utility::kSaveSymbols); }

void SaveAllSymbols(Hub& hub) {
  if (!hub.dialogue.AskYesNoMenu("Save all symbols in local library ?")) return;
  Request(hub, Utility::kSaveSymbols, /*for_all=*/true);
}

void ListSymbolFiles(Hub& hub) { Request(hub, Utility::kLibrary); }

}  // namespace etchwork::library::hub
