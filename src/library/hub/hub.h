// The state of one run of RAVOTS, and the small steps that all its commands are made of.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "library/directory_list.h"
#include "modules/command_wait.h"
#include "modules/frame.h"

namespace etchwork::library::hub {

inline constexpr int kMainMenu = 0;

inline constexpr std::string_view kLibraryFull = "Library full";
inline constexpr std::string_view kSymbolUndefined = "Symbol undefined";

inline std::string Bracketed(std::string_view name) { return '<' + std::string(name) + '>'; }

class Hub {
 public:
  explicit Hub(Frame& frame);

  std::string_view SymbolExtension() const { return schematic ? ".SCH" : ".LAY"; }
  int StandardZoom() const { return schematic ? 5 : 10; }

  // With an empty view, and the layers as they were at the start.
  void ShowMainMenu();

  // The same with a beep, and that text in place of the memory report.
  void GiveUp(std::string_view reason);

  // Waits until an item is picked, and acknowledges it as `wait` says; a click in the view that
  // means nothing is passed over.
  Event WaitForItem(const CommandWait& wait);

  // Nothing when the user types none.
  std::optional<std::string> AskName(std::string_view prompt);

  void ShowLibrarySymbol(SymbolId symbol) { ShowLibrarySymbol(symbol, StandardZoom()); }
  void ShowLibrarySymbol(SymbolId symbol, int zoom);
  void ShowTrueWidthsOnLayout();

  // Gives `symbol` the name. If another had it, that one is deleted and `symbol` takes over its id,
  // and with that its components.
  SymbolId Install(SymbolId symbol, std::string_view name, const std::optional<Symbol>& replaced);

  [[noreturn]] void LeaveFor(std::string_view program);
  [[noreturn]] void LeaveForEditor();

  Frame& frame;
  Kernel& kernel;
  Dialogue& dialogue;
  const bool schematic;
  DirectoryList symbol_directories;
  DirectoryList device_directories;

 private:
  std::array<bool, kLayerCount> layers_shown_{};
};

// The values of ParamSymbolEditCaller: which program stands for the editor of the side.
enum class EditCaller { kEditorOfSide = 0, kGerberEditor = 1, kDimensioning = 2 };

EditCaller GetEditCaller(Kernel& kernel);

}  // namespace etchwork::library::hub
