/*
 * Places texts read from an input file whose path is put together from three menu fields. The open
 * reader stays in the editor between commands, along with the settings its keywords have changed
 * so far, so texts can be placed one for each command or the rest in one go. Both ways first make
 * sure the file is open and not yet at its end mark. Rewinding closes it, and the next read opens
 * it from the top with fresh settings.
 */
#include "library/blocks/text_commands.h"

#include <string>

#include "kernel/plane.h"
#include "library/symbol_core/editor_settings.h"
#include "library/symbol_core/pointing.h"
#include "modules/directories.h"
#include "modules/file_window.h"
#include "modules/menu_items.h"

namespace etchwork::library::gosten {
namespace {

constexpr std::size_t kLongestExtension = 4;
constexpr double kLineGap = 0.04;  // Inches.

std::string Directory(Kernel& kernel) { return FetchMenuItemWord(kernel, kTextDirectoryItem); }
std::string Extension(Kernel& kernel) { return ReadItemText(kernel, kExtensionItem.Below()); }

// The parts are joined as they stand, so the directory must bring its own closing separator and
// the extension its dot.
std::string Path(Kernel& kernel) {
  return Directory(kernel) + ReadItemText(kernel, kTextFileItem.Below()) + Extension(kernel);
}

// The base is left unset for the loading command or a keyword to fill. Without a board outline the
// outline corner stays at the origin.
TextSettings InitialSettings(BlockEditor& editor, const Units& units) {
  const Style style = TextStyle(editor);
  TextSettings settings{
      .style = {style.layer, style.width}, .units = units, .schematic = editor.schematic};
  if (const auto outline = editor.kernel.GetBoardOutline())
    settings.outline_corner = outline->box.least;
  return settings;
}

// Opens the file unless it is open. Tells the user when there is nothing to read.
bool PrepareToRead(BlockEditor& editor, const Units& units) {
  const std::string path = Path(editor.kernel);
  // `units` and the menu's text style count only when the file is opened here; a file already open
  // keeps what its keywords have set.
  if (!editor.text_file) {
    auto reader = editor.frame.files.OpenText(path);
    if (!reader) {
      editor.dialogue.BeepMessage("File: " + path + " not found");
      return false;
    }
    editor.text_file.emplace(*std::move(reader), InitialSettings(editor, units));
  }
  if (!editor.text_file->found_end_mark()) return true;
  editor.dialogue.BeepMessage("Rewind " + path + " file");
  return false;
}

// Shows the text, or why there is none.
std::optional<std::string> ReadText(BlockEditor& editor) {
  auto text = editor.text_file->NextText();
  // NextText gives nothing both at the end mark and when the file runs out, and the flag tells the
  // two apart.
  if (text || editor.text_file->found_end_mark()) {
    editor.dialogue.ShowMessage(text.value_or("End of Text Input File"));
  } else {
    // Closed here, so the next command starts from the top without a rewind. After an end mark the
    // file stays open instead, and PrepareToRead asks for the rewind.
    editor.text_file.reset();
    editor.dialogue.BeepMessage("@E not found reading " + Path(editor.kernel));
  }
  return text;
}

std::optional<int> AddText(BlockEditor& editor, const std::string& text, Point at) {
  const auto& [layer, size, rotation] = editor.text_file->settings.style;
  const auto index =
      editor.AddFillElement(SymbolElement::MakeText(at, text, layer, size, rotation));
  if (index) editor.DrawElement(*index);
  return index;
}

}  // namespace

void SelectTextFile(BlockEditor& editor) {
  Kernel& kernel = editor.kernel;
  // An open reader would go on with the old file while the menu showed the new name.
  if (editor.text_file) return editor.dialogue.BeepMessage("Rewind: " + Path(kernel) + " first");

  const auto name = SelectFile(editor.frame, {.title = "Select Text Input file ",
                                              .directory = Directory(kernel),
                                              .extension = Extension(kernel),
                                              .action = "Sel. for Input: "});
  editor.frame.EnterGraphics();
  if (name) kernel.SetCaption(kTextFileItem.Below(), *name);
  editor.Finish();
}

void TypeTextExtension(BlockEditor& editor) {
  const std::string prompt = editor.kernel.GetCaption(kExtensionItem) + " new (.ext) - ";
  for (;; editor.Beep()) {
    const std::string extension = editor.dialogue.PromptLine(prompt).text;
    editor.dialogue.ClearMessage();
    if (extension.empty()) return;
    // The dot counts towards the length: ".txt" passes, while "txt" and ".text" beep and are asked
    // for again. An empty answer keeps the old extension.
    if (extension.size() <= kLongestExtension && extension[0] == '.' && IsPlainName(extension)) {
      return editor.kernel.SetCaption(kExtensionItem.Below(), extension);
    }
  }
}

void TypeTextDirectory(BlockEditor& editor) {
  Kernel& kernel = editor.kernel;
  const std::string prompt = kernel.GetCaption(kTextDirectoryItem) + " new - ";
  if (const auto directory = AskDirectory(editor.frame, prompt)) {
    kernel.SetCaption(kTextDirectoryItem.Below(), *directory);
    // Directory() reads this item itself, not the one below it, so both have to be set.
    kernel.SetMenuItemText(kTextDirectoryItem, *directory);
  }
}

void LoadAllTexts(BlockEditor& editor, Point cursor) {
  if (!PrepareToRead(editor, editor.unit)) return;
  TextSettings& settings = editor.text_file->settings;
  // The cursor serves as base only when nothing has set one yet. A keyword read further on can
  // still replace it, and a later load from the same open file keeps it.
  if (!settings.base) settings.base = editor.Snapped(cursor);

  while (const auto text = ReadText(editor)) {
    // Position() is taken after the read, so keywords in front of a text already apply to it.
    if (!AddText(editor, *text, settings.Position())) return;
    const int height = editor.kernel.MeasureText(0, settings.style.size, false, 1).y;
    // Moves the offset by the height of the text just placed plus the gap, at right angles to its
    // rotation. At rotation 0 only y falls. A following "@X" or "@Y" overrides that coordinate.
    settings.FeedLine(height + editor.Inches(kLineGap));
    // Asked once after each text. The file stays open, so a new command goes on with the next
    // text.
    if (editor.kernel.TakeFunctionKey() == kF10)
      return editor.dialogue.ShowMessage("Load cancelled");
  }
}

void PlaceNextText(BlockEditor& editor, Point cursor) {
  if (!PrepareToRead(editor, UnitsSetup(editor.kernel))) return;
  const auto text = ReadText(editor);
  // The cursor alone decides the place here; the base and offset from the file are not used.
  const Point at = NearestPoint(kBoardArea, editor.Snapped(cursor));
  const auto index = text ? AddText(editor, *text, at) : std::nullopt;
  if (!index) return;
  PlaceNewElement(editor, *index);
  editor.ReportMemory();
}

void RewindTextFile(BlockEditor& editor) {
  // Closing also lifts the bar on selecting another file.
  editor.text_file.reset();
  editor.kernel.SelectMenuItem({kTextFileMenu, 0});
  editor.ReportMemory();
}

}  // namespace etchwork::library::gosten
