#include "library/hub/symbol_files.h"

#include <algorithm>

#include "library/file_menu.h"
#include "modules/hand_over.h"
#include "platform/text.h"

namespace etchwork::library::hub {
namespace {

constexpr std::string_view kSignature = "MARK75";
constexpr std::string_view kPreviewName = "$$$$$$$$";
constexpr std::array kZooms = {1, 2, 5, 10, 20, 50, 100};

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
  if (file->ReadLine().value_or("") != kSignature) return fail("INCORRECT FILE FORMAT");

  const Loaded<SymbolId> loaded = hub.kernel.LoadSymbolFile(path);
  if (!loaded) return fail(loaded.out_of_room ? "LOCAL LIBRARY FULL" : "FILE READ ERROR");
  return loaded.id;
}

// The same, in place of the library's symbol of that name.
std::optional<SymbolId> LoadSymbol(Hub& hub, const std::string& name) {
  const auto replaced = hub.kernel.FindSymbol(name);
  const auto loaded = ReadSymbolFile(hub, name);
  if (!loaded) return std::nullopt;
  return hub.Install(*loaded, name, replaced);
}

class Browser {
 public:
  explicit Browser(Hub& hub)
      : hub_(hub),
        files_(hub.frame,
               [&hub](std::string_view name) { return hub.kernel.FindSymbol(name).has_value(); }),
        zoom_step_(std::ranges::find(kZooms, hub.StandardZoom()) - kZooms.begin()) {}
  Browser(const Browser&) = delete;

  void Run() {
    Kernel& kernel = hub_.kernel;
    kernel.ClearView();
    const std::string directory = kernel.GetSystemString(SystemString::kSymbolDirectory);
    if (!files_.List(directory, hub_.SymbolExtension())) return;

    hub_.ShowTrueWidthsOnLayout();
    kernel.OpenMenu(kFileMenu);
    TurnPage(0);
    kernel.TakeFunctionKey();
    for (Event event = WaitForRow(); !event.Is(kLeaveFilesItem); event = WaitForRow()) Serve(event);

    kernel.CloseMenu();
    DropPreview();
    hub_.dialogue.ClearMessage();
  }

 private:
  Event WaitForRow() {
    hub_.kernel.StartMenuInput();
    for (;;) {
      const Event event = hub_.kernel.PollEvent();
      if (hub_.kernel.TakeFunctionKey() == kF1) LoadPreviewed();
      if (event.ready && event.menu == kFileMenu && event.item != 0) {
        hub_.frame.speaker.Tone(kKeyClick);
        return event;
      }
    }
  }

  void Serve(const Event& event) {
    if (event.Is(kNextFilesItem)) return TurnPage(1);
    if (event.Is(kPreviousFilesItem)) return TurnPage(-1);
    if (event.Is(kZoomInItem)) return Zoom(-1);
    if (event.Is(kZoomOutItem)) return Zoom(1);
    Preview(event.item);
  }

  void TurnPage(int pages) {
    files_.TurnPage(pages);
    chosen_row_ = 0;
    hub_.dialogue.ShowMessage("Select Symbol for Display");
  }

  void Zoom(int steps) {
    const int step = zoom_step_ + steps;
    if (step < 0 || step >= std::ssize(kZooms)) return hub_.frame.speaker.Beep();
    zoom_step_ = step;
    if (preview_) hub_.ShowLibrarySymbol(*preview_, kZooms[zoom_step_]);
  }

  void Preview(int row) {
    const std::string name = files_.NameAt(row);
    if (!name.empty()) {
      DropPreview();
      preview_ = ReadSymbolFile(hub_, name);
      preview_name_ = name;
      chosen_row_ = preview_ ? row : 0;
    }
    hub_.kernel.SelectMenuItem({kFileMenu, chosen_row_});
    if (name.empty() || !preview_) return;

    hub_.kernel.RenameSymbol(*preview_, kPreviewName);
    hub_.ShowLibrarySymbol(*preview_, kZooms[zoom_step_]);
    hub_.dialogue.ShowMessage(name + " (<F1> to load this symbol)");
  }

  void LoadPreviewed() {
    if (preview_ && LoadSymbol(hub_, preview_name_)) files_.FillPage();
  }

  void DropPreview() {
    if (!preview_) return;
    hub_.kernel.DeleteSymbol(*preview_);
    hub_.kernel.ClearView();
    preview_.reset();
  }

  Hub& hub_;
  FileMenu files_;
  int zoom_step_;
  int chosen_row_ = 0;  // Of the page that is shown.
  std::optional<SymbolId> preview_;
  std::string preview_name_;
};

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
