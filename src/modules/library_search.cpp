/*
 * Builds a path from directory, name and extension and lets the kernel load it, trying one
 * directory first and then those of a list. Search does this for symbols and devices alike;
 * LoadSymbol picks the library by side, and LoadDevice adds the alias step and the renaming. The
 * free functions ask the kernel for the first directory on each call, while Libraries uses its own
 * copies and looks in the database first.
 */
#include "modules/library_search.h"

#include <string>

#include "modules/library_files.h"
#include "modules/settings_file.h"
#include "modules/units.h"

namespace etchwork {
namespace {

// Where one kind of library file is looked for.
struct Library {
  std::string_view list;
  std::string_view extension;
};

constexpr Library kLayoutSymbols{kLayoutLibraryList, ".LAY"};
constexpr Library kSchematicSymbols{kSchematicLibraryList, ".SCH"};
constexpr Library kDevices{kDeviceLibraryList, ".DEV"};

// Running out of room ends the search just as success does, since a file from another directory
// would need room too.
template <typename LoadedId>
bool EndsSearch(const Loaded<LoadedId>& loaded) {
  return loaded || loaded.out_of_room;
}

// `load` takes a path and gives a Loaded.
template <typename Load>
auto Search(Kernel& kernel, FileSystem& files, const Library& library,
            const std::string& first_directory, std::string_view name, Load load)
    -> decltype(load("")) {
  // Checked before any path is built. An alias parent passes through here as well, so a name read
  // from an alias file is held to the same rule.
  if (!IsPlainName(name)) return {};
  const std::string file = std::string(name).append(library.extension);

  // The parts are joined without a separator, so each directory, in the list too, has to end in
  // its own.
  auto loaded = load(first_directory + file);
  if (EndsSearch(loaded)) return loaded;

  // The list is read only after the first directory has failed, and its order decides which of
  // several files with the same name is loaded.
  for (const std::string& directory : ReadLibraryList(files, ProgramFile(kernel, library.list))) {
    loaded = load(directory + file);
    if (EndsSearch(loaded)) break;
  }
  return loaded;
}

Loaded<SymbolId> LoadSymbol(Kernel& kernel, FileSystem& files, const std::string& directory,
                            std::string_view name) {
  return Search(kernel, files, IsSchematicSide(kernel) ? kSchematicSymbols : kLayoutSymbols,
                directory, name,
                [&](std::string_view path) { return kernel.LoadSymbolFile(path); });
}

Loaded<DeviceId> LoadDevice(Kernel& kernel, FileSystem& files, const std::string& directory,
                            std::string_view name) {
  const auto load = [&](std::string_view path) { return kernel.LoadDeviceFile(path); };

  Loaded<DeviceId> device = Search(kernel, files, kDevices, directory, name, load);
  // Aliases are tried only when the name itself was not found, and not when room ran out.
  if (!EndsSearch(device) && kernel.GetParameter(kParamAliasFallback) != 0) {
    // The parameter holds a character code: 65 is the letter A and leads to AALIAS.001 and the
    // files after it.
    const auto letter = static_cast<char>(kernel.GetParameter(kParamAliasPrefix));
    if (const auto parent = FindAliasParent(files, letter, name)) {
      // Only one step is followed: if the parent is itself just an alias, it is not looked up
      // again.
      device = Search(kernel, files, kDevices, directory, *parent, load);
    }
  }
  // A device loaded through its parent would otherwise keep a different name, and FindOrLoadDevice
  // would not find it under the one asked for.
  if (device) kernel.RenameDevice(device.id, name);
  return device;
}

}  // namespace

Loaded<SymbolId> FindLibrarySymbol(Kernel& kernel, FileSystem& files, std::string_view name) {
  return LoadSymbol(kernel, files, kernel.GetSystemString(SystemString::kSymbolDirectory), name);
}

Loaded<DeviceId> FindLibraryDevice(Kernel& kernel, FileSystem& files, std::string_view name) {
  return LoadDevice(kernel, files, kernel.GetSystemString(SystemString::kDeviceDirectory), name);
}

// The directories are copied once, here. Later changes to the kernel's strings do not reach this
// object, and changes to its copies do not reach the kernel.
Libraries::Libraries(Kernel& kernel, FileSystem& files)
    : symbol_directory(kernel.GetSystemString(SystemString::kSymbolDirectory)),
      device_directory(kernel.GetSystemString(SystemString::kDeviceDirectory)),
      kernel_(kernel),
      files_(files) {}

Loaded<SymbolId> Libraries::FindOrLoadSymbol(std::string_view name) {
  if (const auto known = kernel_.FindSymbol(name)) return {known->id};
  const Loaded<SymbolId> symbol = LoadSymbol(kernel_, files_, symbol_directory, name);
  // Renamed here and not in LoadSymbol, because FindLibrarySymbol shares that function and keeps
  // the file's name. With the new name, the next call finds the symbol in the database.
  if (symbol) kernel_.RenameSymbol(symbol.id, name);
  return symbol;
}

Loaded<DeviceId> Libraries::FindOrLoadDevice(std::string_view name) {
  if (const auto known = kernel_.FindDevice(name)) return {known->id};
  return LoadDevice(kernel_, files_, device_directory, name);
}

}  // namespace etchwork
