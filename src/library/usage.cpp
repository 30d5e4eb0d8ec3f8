/*
 * Shows which components use a library symbol or device, and deletes those that none uses.
 * Templates do the work for both kinds, with the overloads of UsersOf and Delete choosing the
 * kernel call by the type of the id. The lists over a whole library run on a text screen, opened
 * by BeginUsageScreen and closed by EndUsageScreen, which must follow to bring the graphics back.
 */
#include "library/usage.h"

#include "platform/text.h"

namespace etchwork::library {
namespace {

constexpr int kUserColumnWidth = 10;

Walk<Component> UsersOf(Kernel& kernel, SymbolId symbol) { return kernel.SymbolUsers(symbol); }
Walk<Component> UsersOf(Kernel& kernel, DeviceId device) { return kernel.DeviceUsers(device); }

bool Delete(Kernel& kernel, SymbolId symbol) { return kernel.DeleteSymbol(symbol); }
bool Delete(Kernel& kernel, DeviceId device) { return kernel.DeleteDevice(device); }

void StartAtCursorRow(Frame& frame) {
  const int row = frame.screen.CursorRow();
  frame.fields.ClearRow(row);
  frame.screen.Locate({row, 1});
}

// Gives true when there are users. It neither enters nor leaves the text screen, so the caller has
// to see to that.
bool ShowUsers(Frame& frame, const std::string& heading, const std::vector<Component>& users) {
  TextScreen& screen = frame.screen;
  StartAtCursorRow(frame);
  screen.PrintLine(heading + (users.empty() ? " not used " : " used in: "));
  if (!users.empty()) {
    for (const Component& user : users) screen.Print(FixedWidth(user.name, kUserColumnWidth));
    screen.PrintLine();
    screen.PrintLine("Can't be deleted");
  }
  screen.PrintLine();
  return !users.empty();
}

void BeginUsageScreen(Frame& frame, std::string_view title) {
  frame.LeaveGraphics();
  frame.screen.SetColour(kTitleColours);
  frame.screen.PrintLine(title);
  frame.screen.SetColour(kTextColours);
}

template <typename Entry>
void ShowEach(Frame& frame, std::string_view title, Walk<Entry> entries,
              bool (*show)(Frame&, const Entry&)) {
  // Paired with EndUsageScreen below, which is reached after a cancel too, because the loop is
  // left by break and not by return.
  BeginUsageScreen(frame, title);
  for (const Entry& entry : entries) {
    // The answer, used or not, does not matter here; only the user's wish to continue does.
    show(frame, entry);
    if (!frame.fields.AskContinueCancel()) break;
  }
  EndUsageScreen(frame);
}

// Gives true only if the kernel reports the deletion as done. Refusal by the user and an entry in
// use both give false.
template <typename EntryId>
bool AskAndDelete(Frame& frame, EntryId id) {
  if (!frame.dialogue.AskYesNoMenu("Are you sure ? ")) return false;
  // One user is enough to forbid the deletion, so the walk is not followed further and only that
  // name is shown.
  if (const auto user = UsersOf(frame.kernel, id).First()) {
    frame.dialogue.ShowNoticeMenu("Used in " + user->name + " - can't erase");
    return false;
  }
  return Delete(frame.kernel, id);
}

template <typename Entry>
void DeleteUnreferenced(Frame& frame, std::string_view title, Walk<Entry> entries) {
  BeginUsageScreen(frame, title);
  for (const Entry& entry : entries) {
    // Entries in use are passed over without a word; the screen lists only the names of those to
    // be deleted.
    if (UsersOf(frame.kernel, entry.id).First()) continue;
    // The name is printed before the deletion, while the entry still exists.
    frame.screen.Print(entry.name);
    Delete(frame.kernel, entry.id);
  }
  frame.screen.PrintLine();
  frame.fields.WaitContinue();
  EndUsageScreen(frame);
}

}  // namespace

bool ShowSymbolUsage(Frame& frame, const Symbol& symbol) {
  // The users are gathered into a vector first, as ShowUsers needs to know whether there are any
  // before it prints the heading.
  return ShowUsers(frame, "Library symbol: " + symbol.name,
                   UsersOf(frame.kernel, symbol.id).ToVector());
}

bool ShowDeviceUsage(Frame& frame, const Device& device) {
  return ShowUsers(frame, "Library device: " + device.name,
                   UsersOf(frame.kernel, device.id).ToVector());
}

bool DeleteIfNotUsed(Frame& frame, SymbolId symbol) { return AskAndDelete(frame, symbol); }
bool DeleteIfNotUsed(Frame& frame, DeviceId device) { return AskAndDelete(frame, device); }

void ShowAllUsage(Frame& frame, LibraryKind kind) {
  if (kind == LibraryKind::kSymbols) {
    ShowEach(frame, "LOCAL SYMBOL LIBRARY USAGE:   ", frame.kernel.Symbols(), ShowSymbolUsage);
  } else {
    ShowEach(frame, "LOCAL DEVICE LIBRARY USAGE:   ", frame.kernel.Devices(), ShowDeviceUsage);
    frame.kernel.ClearView();
  }
}

void DeleteUnreferencedSymbols(Frame& frame) {
  DeleteUnreferenced(frame, "DELETING UNREFERENCED SYMBOLS .... ", frame.kernel.Symbols());
}

void DeleteUnreferencedDevices(Frame& frame) {
  DeleteUnreferenced(frame, "DELETING UNREFERENCED DEVICES .... ", frame.kernel.Devices());
}

void EndUsageScreen(Frame& frame) {
  // The graphics must be back before the message line and the menu are put in order.
  frame.EnterGraphics();
  frame.dialogue.ClearMessage();
  frame.kernel.RepaintMenu();
}

}  // namespace etchwork::library
