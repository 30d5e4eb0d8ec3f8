/*
 * Carries out the commands that deal with one name or one parent. Names come in through
 * AskWholeName, which asks again when a name is too long, or AskCutName, which shortens it;
 * ListWindow shows lists in pages. The selected parent links the commands: adding aliases, and
 * displaying or deleting those of a parent, need one and complain without it. Commands that change
 * the store call WriteBack at once and stop if it fails.
 */
#include "library/aliases/name_commands.h"

#include "library/aliases/alias_list.h"
#include "library/name_page.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library::aliases {
namespace {

constexpr TextPosition kTotalPosition{1, 60};
constexpr Colours kTotalColours{kWhite, kMagenta};
constexpr TextPosition kContinuePosition{22, 2};

// Negative ids keep the buttons apart from the names, whose ids start at 1.
enum Button { kReturn = -1000, kNextPage = -1001, kPreviousPage = -1002 };

// Where the names that are being added are listed.
constexpr int kFirstAddedRow = 8;
constexpr int kAddedRows = 10;
constexpr int kAddedInRow = 8;
constexpr int kAddedPitch = 10;

// A title over pages of names.
class ListWindow {
 public:
  // The count is taken from names_, as the parameter has been moved from by then; names_ must
  // therefore be declared before count_.
  ListWindow(Frame& frame, const std::string& title, std::vector<std::string> names)
      : frame_(frame), names_(std::move(names)), count_(static_cast<int>(names_.size())) {
    frame.fields.ClearScreen();
    frame.screen.PrintAt({1, 1}, title, kTitleColours);
    if (count_ == 0) return;
    frame.screen.PrintAt(kTotalPosition, "Total:" + NumberText(count_) + " items", kTotalColours);
  }

  // Nothing after "Return".
  std::optional<std::string> Pick() {
    if (count_ == 0) {
      frame_.screen.PrintAt({3, 1}, " No item(s) ", kTitleColours);
      frame_.fields.WaitContinue(kContinuePosition);
      return std::nullopt;
    }

    for (;;) {
      ShowPage();
      const int id = WaitForPick();
      if (id == kReturn) return std::nullopt;
      // Ids count from 1 through the whole list, not the page, so skipped_ is not added.
      if (id > 0) return names_[id - 1];
      skipped_ += id == kNextPage ? kNamesOnPage : -kNamesOnPage;
    }
  }

 private:
  int WaitForPick() {
    HotFieldEvent event;
    while (!event.picked) event = frame_.kernel.PollHotField();
    frame_.speaker.Tone(kWarningTone);
    return event.id;
  }

  void ShowPage() {
    ShowNamePage(frame_, names_, skipped_);
    ShowPageButton(frame_, kReturn, "Return", /*column=*/10);
    // The conditions on the two buttons keep skipped_ within the list, since paging goes by them.
    // A page that ends exactly at count_ has no next one.
    if (skipped_ + kNamesOnPage < count_) {
      ShowPageButton(frame_, kNextPage, "Next page", /*column=*/30);
    }
    if (skipped_ > 0) ShowPageButton(frame_, kPreviousPage, "Prev.page", /*column=*/50);
  }

  Frame& frame_;
  std::vector<std::string> names_;
  int count_;
  int skipped_ = 0;
};

// Asks until the answer is a name that needs no cutting. Nothing when the user types nothing.
std::optional<std::string> AskWholeName(AliasEditor& editor, const char* prompt) {
  for (;;) {
    const std::string answer = editor.AskLine(prompt);
    if (answer.empty()) return std::nullopt;

    std::string name = CutAtBlank(answer);
    // An answer that begins with a blank cuts to nothing, fails here and is asked for again,
    // unlike an empty answer, which ends the asking.
    if (BeginsLikeName(name) && std::ssize(name) <= kNameLength) return name;
    editor.frame.speaker.Beep();
  }
}

std::string AskCutName(AliasEditor& editor, const char* prompt) {
  return FirstCharacters(CutAtBlank(editor.AskLine(prompt)), kNameLength);
}

// Tells the user when the name is an alias or a parent already.
bool IsFreeName(AliasEditor& editor, const std::string& name) {
  const char* const go_on = "          <Enter> to continue ";
  if (const auto parent = editor.store.FindAlias(name)) {
    editor.ShowAndWait(
        {"Alias Name: ", Named(name), " already defined. Parent Device: ", Named(*parent), go_on});
    return false;
  }
  // A parent just selected may have no aliases yet and so be missing from the store, hence the
  // separate comparison.
  if (name == editor.parent || editor.store.FindParent(name)) {
    editor.ShowAndWait({"Alias Name: ", Named(name), " already defined as Parent Device ", go_on});
    return false;
  }
  return true;
}

void ClearAddedNames(AliasEditor& editor) {
  for (int row = 0; row < kAddedRows; ++row) editor.frame.fields.ClearRow(kFirstAddedRow + row);
}

void ListAddedName(AliasEditor& editor, const std::string& name, int earlier_names) {
  // The grid has 80 cells. With 19 names before it, a name goes to cell 19, at row 8 + 2 = 10 and
  // column 1 + 3 * 10 = 31. After 80 names the grid is cleared and filled from the start.
  const int cell = earlier_names % (kAddedRows * kAddedInRow);
  if (cell == 0) ClearAddedNames(editor);
  editor.screen.PrintAt({kFirstAddedRow + cell / kAddedInRow, 1 + cell % kAddedInRow * kAddedPitch},
                        name);
}

}  // namespace

void SelectParent(AliasEditor& editor) {
  const auto name = AskWholeName(editor, "Type in Parent Device Name - ");
  if (!name) return;
  if (editor.store.FindAlias(*name)) {
    return editor.Complain({"Parent Device: ", Named(*name), " already defined under Alias Name"});
  }
  // A name unknown to the store is accepted: this is how a new parent begins, and its first alias
  // puts it in the store.
  editor.parent = name;
  DisplayAliases(editor);
}

void DisplayParents(AliasEditor& editor) {
  editor.store.LeaveCurrentFile();
  const auto name = ListWindow(editor.frame, "PARENT DEVICE NAMES", editor.store.Parents()).Pick();
  if (!name) return;
  editor.parent = name;
  DisplayAliases(editor);
}

void DeleteParent(AliasEditor& editor) {
  if (!editor.RequireParent()) return;
  const Phrase parent = Named(*editor.parent);
  if (!editor.AskYesNo({"Delete all Alias Names for Parent Device:", parent, "? <Y/N> - "})) return;

  const int count = editor.store.DeleteParent(*editor.parent);
  if (!editor.WriteBack()) return;
  // An empty message clears the rows. The text then starts at column 2, which ShowAndWait would
  // not allow, as it sets the cursor itself.
  editor.Show({});
  editor.screen.Locate({kDialogueRow, 2});
  editor.PrintAndWait({NumberText(count), "Alias Names for Parent Device: ", parent, " Deleted.",
                       kEnterToContinue});
}

void DisplayAliases(AliasEditor& editor) {
  if (!editor.RequireParent()) return;
  editor.store.LeaveCurrentFile();
  // Picking a name here only shows the page again; Return, or an empty list, ends the loop.
  ListWindow window(editor.frame, "DEVICE ALIAS NAMES   -  Parent Device: " + *editor.parent,
                    editor.store.AliasesOf(*editor.parent));
  while (window.Pick()) continue;
}

void AddAliases(AliasEditor& editor) {
  if (!editor.RequireParent()) return;
  ClearAddedNames(editor);

  for (int added = 0;;) {
    const std::string name = AskCutName(editor, "Type in Device Alias Name (</> to exit) - ");
    if (name.starts_with('/')) return;
    if (name.empty()) continue;

    if (!BeginsLikeName(name)) {
      editor.frame.speaker.Beep();
    } else if (IsFreeName(editor, name)) {
      // Each name is written to disk before the next is asked for, so leaving later loses nothing.
      // Add and WriteBack tell the user of a failure themselves.
      if (!editor.Add({name, *editor.parent}) || !editor.WriteBack()) return;
      ListAddedName(editor, name, added++);
    }
  }
}

void FindAlias(AliasEditor& editor) {
  const auto name = AskWholeName(editor, "Type in Device Alias Name - ");
  if (!name) return;

  editor.Show({"Device Alias Name: ", Named(*name)});
  if (const auto parent = editor.store.FindAlias(*name)) {
    editor.PrintAndWait({" Parent Device: ", Named(*parent), kEnterToContinue});
  } else {
    editor.PrintAndWait({" Not found", kEnterToContinue});
  }
}

void DeleteAlias(AliasEditor& editor) {
  const std::string name = AskCutName(editor, "Type in Alias Device Name - ");
  if (name.empty()) return;

  // Fetched before the deletion, since the closing message still names the parent.
  const auto parent = editor.store.FindAlias(name);
  if (!parent) {
    return editor.ShowAndWait({"Alias Name: ", Named(name), " Not found ", kEnterToContinue});
  }

  editor.store.DeleteAlias(name);
  if (!editor.WriteBack()) return;
  editor.ShowAndWait({"Alias Name: ", Named(name), " Parent Device: ", Named(*parent), " Deleted.",
                      kEnterToContinue});
}

}  // namespace etchwork::library::aliases
