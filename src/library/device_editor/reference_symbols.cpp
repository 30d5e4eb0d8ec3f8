/*
 * Searches the symbol libraries on disk, first the editor's own directory and then those of a
 * list. A footprint replaces the scratch symbol, while a group symbol stays in memory under its
 * name, where later requests find it without going to disk.
 */
#include "library/device_editor/reference_symbols.h"

#include "library/library_path.h"
#include "modules/library_files.h"
#include "modules/settings_file.h"
#include "platform/text.h"

namespace etchwork::library::tanfel {
namespace {

struct SymbolLibrary {
  // A pointer to the member and not a copy, so the directory is read from the editor at the time
  // of each search.
  std::string Directories::*first_directory;
  std::string_view list;
  std::string_view extension;
};

constexpr SymbolLibrary kFootprints{&Directories::layout_symbols, kLayoutLibraryList, ".LAY"};
constexpr SymbolLibrary kGroupSymbols{&Directories::schematic_symbols, kSchematicLibraryList,
                                      ".SCH"};

std::optional<SymbolId> LoadReferenceSymbol(DeviceEditor& editor, const std::string& name,
                                            const SymbolLibrary& library) {
  Kernel& kernel = editor.kernel;
  std::vector<std::string> directories =
      ReadLibraryList(editor.frame.files, ProgramFile(kernel, library.list));
  // In front of the list, so its file wins when several libraries have the same name.
  directories.insert(directories.begin(), editor.directories.*library.first_directory);

  for (const std::string& directory : directories) {
    // The file name ends at the first blank, but the symbol is later given the whole name.
    const auto path = LibraryPath(directory, CutAtBlank(name), library.extension);
    if (!path) break;

    // A file that fails to load is passed over like a missing one, and the search goes on in the
    // next directory.
    const Loaded<SymbolId> loaded = kernel.LoadSymbolFile(*path);
    if (loaded) {
      kernel.RenameSymbol(loaded.id, name);
      return loaded.id;
    }
    // Another directory would not help when memory is full, so this ends the search with its own
    // message.
    if (loaded.out_of_room) {
      editor.dialogue.AlertSymbolLimit();
      return std::nullopt;
    }
  }
  editor.dialogue.BeepMessage("<" + name + std::string(library.extension) + "> not found ");
  return std::nullopt;
}

}  // namespace

bool LoadLayoutReference(DeviceEditor& editor, const std::string& name) {
  const auto symbol = LoadReferenceSymbol(editor, name, kFootprints);
  if (!symbol) return false;

  // Only now, with the new symbol loaded, may the old one go. The name in the values changes along
  // with it, so the two keep matching.
  editor.kernel.DeleteSymbol(kScratchSymbol);
  editor.kernel.RenumberSymbol(*symbol, kScratchSymbol);
  editor.values.reference = name;
  return true;
}

bool LoadGroupSymbol(DeviceEditor& editor, const std::string& name) {
  return editor.kernel.FindSymbol(name) || LoadReferenceSymbol(editor, name, kGroupSymbols);
}

bool AskLayoutReference(DeviceEditor& editor) {
  const std::string name = editor.AskWord("Layout reference symbol - ", kNameLength);
  return !name.empty() && LoadLayoutReference(editor, name);
}

std::string AskGroupSymbol(DeviceEditor& editor) {
  std::string name = editor.AskWord("Schematics reference symbol - ", kNameLength);
  if (name.empty()) return name;

  // Asked before loading, since afterwards the symbol would be found in either case.
  const bool exists = editor.kernel.FindSymbol(name).has_value();
  if (!LoadGroupSymbol(editor, name)) return {};
  editor.dialogue.ShowMessage(exists ? "Exists" : "Loaded ");
  return name;
}

}  // namespace etchwork::library::tanfel
