/*
 * Loads shape files into the current shape and saves a picked group as such a file. Both
 * directions pass through a temporary kernel symbol, which is deleted again whether or not the
 * work succeeds. The inner functions return their outcome as text, and ShowOutcome puts it up with
 * a tone, so errors travel as messages and not as codes. A saved shape is shifted until its pad
 * lies at the origin, which is what placing it relies on.
 */
#include "library/shapes/shape_files.h"

#include <string>

#include "library/shapes/current_shape.h"
#include "library/symbol_core/connectivity.h"
#include "modules/file_window.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library::jalots {
namespace {

constexpr char kExtension[] = ".SHP";
constexpr std::string_view kSignature = "MARK75";
constexpr Sound kOutcomeTone{100, kClockTick};

std::string Directory(Kernel& kernel) {
  return kernel.GetSystemString(SystemString::kSymbolDirectory);
}

std::string PathOf(Kernel& kernel, std::string_view name) {
  // No separator is added, so the directory string must end with its own.
  return Directory(kernel) + CutAtBlank(name) + kExtension;
}

std::string LibraryFull() { return std::string(kEditorDialogue.no_more_items); }
std::string DiskError(Error error) { return "DISK ERROR " + NumberText(ErrorNumber(error)); }

void ShowOutcome(SymbolEditor& editor, std::string_view outcome) {
  editor.frame.speaker.Tone(kOutcomeTone);
  editor.dialogue.ShowMessage(outcome);
}

// An empty answer cancels. A name that is too long or not plain gets a beep and the question
// again.
std::optional<std::string> AskShapeName(SymbolEditor& editor) {
  for (;; editor.Beep()) {
    const std::string name = editor.dialogue.PromptLine("P/C Shape file name - ").text;
    editor.dialogue.ClearMessage();
    if (name.empty()) return std::nullopt;
    if (std::ssize(name) <= kNameLength && IsPlainName(name)) return name;
  }
}

// The group must have a pad, which WriteShapeFile checks beforehand. The symbol must be new, since
// the shape is set for pad number 1.
bool FillShapeSymbol(Frame& frame, SymbolId symbol, const ShapeGroup& group) {
  Kernel& kernel = frame.kernel;
  if (!kernel.AddSymbolPad(symbol, {}, group.pad->sizes)) return false;
  kernel.SetPadShape(symbol, 1, {group.pad->shape, kAllSquareBits});
  // Shifting by minus the pad's position makes all coordinates relative to it: with the pad at
  // (300, 200), a conductor end at (350, 200) becomes (50, 0).
  for (const SymbolElement& element : group.Shifted(-group.pad->at).elements) {
    if (!kernel.AddSymbolElement(symbol, element)) return false;
  }
  EstablishConnectivity(frame, symbol);
  return true;
}

// Each of the following gives the message that tells how it went.

std::string ReadShapeFile(Frame& frame, const std::string& name) {
  Kernel& kernel = frame.kernel;
  const std::string path = PathOf(kernel, name);
  auto file = frame.files.OpenText(path);
  if (!file) return DiskError(file.error());
  // Checked ahead of the loading so that a foreign file gets a message of its own. An empty file
  // has no first line and is refused here too.
  if (file->ReadLine().value_or("") != kSignature) return "INCORRECT FILE FORMAT";

  const Loaded<SymbolId> loaded = kernel.LoadSymbolFile(path);
  if (!loaded) return loaded.out_of_room ? "LOCAL LIBRARY FULL" : "FILE READ ERROR";
  // The current shape is a copy, so the loaded symbol can go either way.
  const bool taken = SetCurrentShape(kernel, loaded.id, name);
  kernel.DeleteSymbol(loaded.id);
  return taken ? "P/C Shape selected O.K." : LibraryFull();
}

std::string WriteSymbolFile(Frame& frame, SymbolId symbol, const std::string& path) {
  // Opened like this, it shows why it cannot be written and yet keeps what it holds.
  const bool is_new = !frame.files.Exists(path);
  // The handle exists only within this statement and is gone before the kernel writes to the same
  // path.
  if (const auto file = frame.files.OpenAppend(path); !file) return DiskError(file.error());
  if (frame.kernel.SaveSymbolFile(symbol, path)) return "Saved O.K.";
  // Removes just a file that the attempt above has created. One that was there before is left in
  // place.
  if (is_new) static_cast<void>(frame.files.Remove(path));
  return "DISK ERROR";
}

std::string WriteShapeFile(Frame& frame, const ShapeGroup& group, const std::string& name) {
  if (!group.pad) return "No entry";
  const std::string path = PathOf(frame.kernel, name);
  // Three cases: a file that opens needs the user's consent, one that is not found needs nothing,
  // and any other error ends the saving. A refusal gives an empty message.
  if (const auto existing = frame.files.OpenRead(path)) {
    if (!frame.dialogue.AskYesNoMenu("Overwrite " + path)) return "";
  } else if (existing.error() != Error::kFileNotFound) {
    return "DISK ERR:" + NumberText(ErrorNumber(existing.error()));
  }

  const auto symbol = frame.kernel.CreateSymbol(name);
  if (!symbol) return LibraryFull();
  std::string outcome = FillShapeSymbol(frame, *symbol, group)
                            ? WriteSymbolFile(frame, *symbol, path)
                            : LibraryFull();
  frame.kernel.DeleteSymbol(*symbol);
  return outcome;
}

}  // namespace

void LoadShape(SymbolEditor& editor) {
  const auto name = SelectFile(editor.frame, {.title = "Select/Load P/C Shape file ",
                                              .directory = Directory(editor.kernel),
                                              .extension = kExtension,
                                              .action = "Sel. for Place: "});
  editor.frame.EnterGraphics();
  // The screen is restored even without a choice, and before the file is read, so that the redraw
  // does not wipe out the outcome.
  editor.RedrawScreen();
  if (name) ShowOutcome(editor, ReadShapeFile(editor.frame, *name));
}

void SaveShape(SymbolEditor& editor, const ShapeGroup& group) {
  // A pad's group has minus the pad number as its link, so zero and positive links have no pad to
  // save.
  if (group.link >= 0) return editor.dialogue.BeepMessage("No Pad/Entry connected - can't SAVE");
  if (const auto name = AskShapeName(editor)) {
    ShowOutcome(editor, WriteShapeFile(editor.frame, group, *name));
  }
}

}  // namespace etchwork::library::jalots
