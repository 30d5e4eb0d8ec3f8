/*
 * Reads an alias list into the store, writes the store out as such a list, or deletes the device
 * files named like aliases. Importing goes item by item with editor.parent as the running state: a
 * parent item sets or clears it, and the aliases after it are stored under it. The store is
 * written back once, when that loop ends. Export and deletion go through the store file by file
 * and leave its records as they are.
 */
#include "library/aliases/bulk_commands.h"

#include <algorithm>
#include <set>

#include "library/aliases/alias_list.h"
#include "library/library_path.h"
#include "library/setup_file.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library::aliases {
namespace {

// The place that an error notice names.
constexpr int kWritingAliasList = 2;

struct Total {
  std::string_view label;
  int count;
};

void ShowTotals(AliasEditor& editor, std::initializer_list<Total> totals) {
  for (const auto& [label, count] : totals) {
    editor.screen.PrintLine(std::string(label) + NumberText(count));
  }
  editor.screen.PrintLine();
  editor.PrintAndWait({kEnterToContinue});
}

// Aliases that come while no parent is set count in aliases but in neither accepted nor rejected,
// so the last two need not add up to the first.
struct ImportCounts {
  int parents = 0;
  int aliases = 0;
  int accepted = 0;
  int rejected = 0;
};

// It becomes the current parent, unless it is an alias.
void ImportParent(AliasEditor& editor, const std::string& name, ImportCounts& counts) {
  editor.frame.fields.ClearScreen();
  editor.Print({"Parent Device: ", Named(name)});
  if (editor.store.FindAlias(name)) {
    editor.PrintAndWait({{" defined under Alias Name", kBannerColours}});
    // With no parent, the aliases listed under this name are shown and counted but not stored,
    // instead of falling to the parent before.
    editor.parent.reset();
  } else {
    ++counts.parents;
    editor.parent = name;
  }
  editor.screen.PrintLine();
}

// False when the files are full.
bool ImportAlias(AliasEditor& editor, const std::string& name, ImportCounts& counts) {
  ++counts.aliases;
  editor.screen.Print("  " + FixedWidth(name, kNameLength) + " ");
  if (!editor.parent) return true;

  if (const auto parent = editor.store.FindAlias(name)) {
    editor.PrintAndWait({" defined. Parent Device: ", Named(*parent), " <Enter> "});
    ++counts.rejected;
  } else if (name == editor.parent || editor.store.FindParent(name)) {
    // The current parent is also compared by itself, since the store knows a parent only through
    // its aliases and this one may have none yet.
    editor.PrintAndWait({" defined as Parent Device ", " <Enter> "});
    ++counts.rejected;
  } else {
    const auto number = editor.Add({name, *editor.parent});
    if (!number) return false;
    editor.Print({NumberText(*number) + " ", {"OK", kValueColours}});
    ++counts.accepted;
  }
  editor.screen.PrintLine();
  return true;
}

std::vector<std::string> DeviceSearchList(Frame& frame) {
  std::vector<std::string> directories;
  // The order matters, for DeleteDeviceFile stops at the first directory where a removal succeeds:
  // the setup's, the kernel's, then those of the library list.
  if (const auto setup = ReadSetupDirectories(frame)) directories.push_back(setup->devices);
  directories.push_back(frame.kernel.GetSystemString(SystemString::kDeviceDirectory));
  for (const std::string& directory : ReadLibraryList(frame.files, kDeviceLibraryList)) {
    if (!directory.empty()) directories.push_back(directory);
  }
  return directories;
}

// From the first directory that has it. Gives the path.
std::optional<std::string> DeleteDeviceFile(FileSystem& files,
                                            const std::vector<std::string>& directories,
                                            std::string_view name) {
  for (const std::string& directory : directories) {
    auto path = LibraryPath(directory, name, kDeviceExtension);
    // A directory that gives no path, or where the removal fails, is passed over. Copies in
    // directories after the first success stay.
    if (path && files.Remove(*path)) return path;
  }
  return std::nullopt;
}

}  // namespace

void ImportAliasList(AliasEditor& editor) {
  const std::string path =
      CutAtBlank(editor.AskLine("ASCII Alias List Input File Specification - "));
  if (path.empty()) return;
  const auto reader = editor.frame.files.OpenText(path);
  if (!reader) return editor.Complain({"Alias List File: " + path + " not found!"});

  editor.frame.fields.ClearScreen();
  // Aliases at the head of the list, before it names a parent, must not go to the parent selected
  // earlier.
  editor.parent.reset();
  ImportCounts counts;
  bool has_room = true;
  for (const ListItem& item : ReadAliasList(*reader)) {
    if (item.is_parent) {
      ImportParent(editor, item.name, counts);
    } else {
      has_room = ImportAlias(editor, item.name, counts);
    }
    if (!has_room) break;
  }
  // WriteBack comes first in the test so that aliases taken before the files filled up are still
  // saved. Either failure has been shown to the user by now, so no totals follow.
  if (!editor.WriteBack() || !has_room) return;

  editor.parent.reset();
  editor.frame.fields.ClearScreen();
  ShowTotals(editor, {{"Total Parent Devices:     ", counts.parents},
                      {"Total Device Alias Names: ", counts.aliases},
                      {"                Accepted: ", counts.accepted},
                      {"                Rejected: ", counts.rejected}});
}

void ExportAliasList(AliasEditor& editor) {
  Frame& frame = editor.frame;
  const std::string path =
      CutAtBlank(editor.AskLine("ASCII Alias List Output File Specification - "));
  if (path.empty()) return;
  if (frame.files.Exists(path) && !editor.AskYesNo({"Overwrite: " + path + " <Y/N> - "})) return;

  editor.store.LeaveCurrentFile();
  const std::string doing = "Writing to Alias List File: " + path;
  frame.fields.ClearScreen();
  editor.screen.PrintLine(doing + " ... ");
  std::string text;
  int parents = 0;
  int aliases = 0;
  // Each file is grouped on its own, so a parent with aliases in two files is written and counted
  // twice. An import takes the second mention as the same parent again.
  for (const std::vector<Alias>& records : editor.store.RecordsByFile()) {
    for (const ListItem& item : GroupByParent(records)) {
      text += ListLine(item) + kLineEnd;
      ++(item.is_parent ? parents : aliases);
      if (item.is_parent) editor.screen.PrintLine(ListLine(item));
    }
  }

  // The list is built whole in memory and written in one call, so the counts and the parents on
  // the screen are complete before the disk is touched.
  if (const auto written = frame.files.WriteFile(path, text); !written) {
    frame.fields.ClearScreen();
    editor.Show({doing + " error " + NumberText(ErrorNumber(written.error())) + "/" +
                 NumberText(kWritingAliasList)});
    editor.screen.PrintLine();
    return editor.PrintAndWait({"Strike any key to continue"});
  }
  editor.screen.PrintLine();
  editor.screen.PrintLine("ASCII Alias List file:" + path);
  ShowTotals(editor, {{"Parent Devices:    ", parents}, {"Alias Device names:", aliases}});
}

void ClearLibraries(AliasEditor& editor) {
  Frame& frame = editor.frame;
  if (!editor.AskYesNo({"Clear Libraries from Devices defined as Alias? <Y/N> - "})) return;
  frame.fields.ClearScreen();
  editor.Print({"Erasing Devices defined as Alias from disk library .."});
  editor.screen.PrintLine();

  // File names know no case, so the file of the alias "abc" would be that of the parent "ABC".
  std::set<std::string> parent_files;
  for (const std::string& parent : editor.store.Parents())
    parent_files.insert(ToUpper(CutAtBlank(parent)));

  const std::vector<std::string> directories = DeviceSearchList(frame);
  int deleted = 0;
  int not_found = 0;
  // The aliases themselves stay in the store; what goes is the device file of each.
  for (const std::vector<Alias>& records : editor.store.RecordsByFile()) {
    for (const Alias& alias : records) {
      const std::string name = CutAtBlank(alias.name);
      if (name.empty()) continue;

      // An alias that shares its file name with a parent gets no path: the file is kept, and the
      // alias is counted among those not found.
      const auto path = parent_files.contains(ToUpper(name))
                            ? std::nullopt
                            : DeleteDeviceFile(frame.files, directories, name);
      if (!path) editor.Print({{name + ".DEV", kBannerColours}});
      editor.screen.PrintLine(path ? *path + " deleted" : " not found");
      ++(path ? deleted : not_found);
    }
  }
  ShowTotals(editor, {{"Deleted devices:  ", deleted}, {"Devices not found:", not_found}});
}

}  // namespace etchwork::library::aliases
