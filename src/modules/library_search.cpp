#include "modules/library_search.h"

#include <string>

#include "modules/library_files.h"
#include "modules/units.h"

namespace etchwork {
namespace {

// Where one kind of library file is looked for.
struct Library {
  SystemString first_directory;
  std::string_view list;
  std::string_view extension;
};

constexpr Library kLayoutSymbols{SystemString::kSymbolDirectory, kLayoutLibraryList, ".LAY"};
constexpr Library kSchematicSymbols{SystemString::kSymbolDirectory, kSchematicLibraryList, ".SCH"};
constexpr Library kDevices{SystemString::kDeviceDirectory, kDeviceLibraryList, ".DEV"};

template <typename LoadedId>
bool EndsSearch(const Loaded<LoadedId>& loaded) {
  return loaded || loaded.out_of_room;
}

// `load` takes a path and gives a Loaded.
template <typename Load>
auto Search(Kernel& kernel, FileSystem& files, const Library& library, std::string_view name,
            Load load) -> decltype(load("")) {
  if (!IsPlainName(name)) return {};
  const std::string file = std::string(name).append(library.extension);

  auto loaded = load(kernel.GetSystemString(library.first_directory) + file);
  if (EndsSearch(loaded)) return loaded;

  const std::string list =
      kernel.GetSystemString(SystemString::kProgramDirectory).append(library.list);
  for (const std::string& directory : ReadLibraryList(files, list)) {
    loaded = load(directory + file);
    if (EndsSearch(loaded)) break;
  }
  return loaded;
}

}  // namespace

Loaded<SymbolId> FindLibrarySymbol(Kernel& kernel, FileSystem& files, std::string_view name) {
  return Search(kernel, files, IsSchematicSide(kernel) ? kSchematicSymbols : kLayoutSymbols, name,
                [&](std::string_view path) { return kernel.LoadSymbolFile(path); });
}

Loaded<DeviceId> FindLibraryDevice(Kernel& kernel, FileSystem& files, std::string_view name) {
  const auto load = [&](std::string_view path) { return kernel.LoadDeviceFile(path); };

  Loaded<DeviceId> device = Search(kernel, files, kDevices, name, load);
  if (!EndsSearch(device) && kernel.GetParameter(kParamAliasFallback) != 0) {
    const auto letter = static_cast<char>(kernel.GetParameter(kParamAliasPrefix));
    if (const auto parent = FindAliasParent(files, letter, name)) {
      device = Search(kernel, files, kDevices, *parent, load);
    }
  }
  if (device) kernel.RenameDevice(device.id, name);
  return device;
}

}  // namespace etchwork
