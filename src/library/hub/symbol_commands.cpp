/*
 * Asks for a symbol name, then copies, renames, deletes or edits that symbol or shows its usage.
 * Copy, rename and delete go through AskSymbol, which puts the symbol on view, and then hand it to
 * a helper. These and the edit close with EndCommand, so a helper can simply return at a refusal
 * or a cancel. Usage goes to the text screen instead, by a function that the symbol display calls
 * too.
 */
#include "library/hub/symbol_commands.h"

#include "library/hub/edit_hand_over.h"
#include "library/usage.h"
#include "platform/text.h"

namespace etchwork::library::hub {
namespace {

// How a name that is not found is quoted.
enum class Padding { kAsTyped, kToEight };

// Shows the symbol that the user names.
std::optional<Symbol> AskSymbol(Hub& hub, std::string_view prompt,
                                Padding padding = Padding::kAsTyped) {
  // A cancelled prompt and an unknown name both give nothing, but only the unknown name brings a
  // notice.
  const auto name = hub.AskName(prompt);
  if (!name) return std::nullopt;

  auto symbol = hub.kernel.FindSymbol(*name);
  if (symbol) {
    hub.ShowLibrarySymbol(symbol->id);
  } else {
    const std::string quoted =
        padding == Padding::kToEight ? FixedWidth(*name, kNameLength) : *name;
    hub.dialogue.ShowNoticeMenu(Bracketed(quoted) + " SYMBOL UNDEFINED ");
  }
  return symbol;
}

// Zeroing the edit id leaves no symbol marked for later, as RunLibrary reads the same parameter
// when it opens on a symbol.
void EndCommand(Hub& hub) {
  hub.kernel.ClearView();
  hub.dialogue.ClearMessage();
  hub.kernel.SetParameterWord(kParamSymbolEditId, 0);
}

void RefuseName(Hub& hub, std::string_view name) {
  hub.dialogue.ShowNoticeMenu("Other " + Bracketed(name) + " exists ");
}

// Expects an empty target, whose pads get the same numbers as in the source, since the shape is
// set by the source's pad number. False leaves the target partly filled, for the caller to delete.
bool CopyContents(Kernel& kernel, SymbolId source, SymbolId target) {
  for (const PadRecord& pad : kernel.SymbolPads(source)) {
    if (!kernel.AddSymbolPad(target, pad.at, pad.sizes)) return false;
    kernel.SetPadShape(target, pad.number, {pad.shape, kAllSquareBits});
  }
  // Reading an element makes it the kernel's last one, and AppendLastElement copies that. No other
  // element may be read between the two.
  for ([[maybe_unused]] const SymbolElement& just_read : kernel.SymbolElements(source)) {
    if (!kernel.AppendLastElement(target)) return false;
  }
  return true;
}

// Before asking, shows the symbol that would be replaced, or takes the source off the view when
// the name is new.
bool ConfirmCopy(Hub& hub, std::string_view name, const std::optional<Symbol>& replaced) {
  if (replaced) {
    hub.ShowLibrarySymbol(replaced->id);
    return hub.dialogue.AskYesNoMenu(Bracketed(name) + "  EXIST. Copy ? ");
  }
  hub.kernel.ClearView();
  return hub.dialogue.AskYesNoMenu("Copy to NEW symbol " + Bracketed(name) + " ?");
}

void Copy(Hub& hub, const Symbol& source) {
  const auto name = hub.AskName("\"To\" symbol name - ");
  if (!name) return;
  const auto replaced = hub.kernel.FindSymbol(*name);
  // Compared by id, so that the source cannot be chosen as the symbol that its own copy replaces.
  if (replaced && replaced->id == source.id) return RefuseName(hub, *name);
  if (!ConfirmCopy(hub, *name, replaced)) return;

  // The old symbol goes only once the copy is whole.
  const auto copy = hub.kernel.CreateSymbol(*name);
  // The copy needs room beside the symbol it replaces, as both exist until Install. A partly
  // filled copy is deleted, and the old symbol stays as it was.
  if (!copy || !CopyContents(hub.kernel, source.id, *copy)) {
    if (copy) hub.kernel.DeleteSymbol(*copy);
    return hub.dialogue.ShowNoticeMenu(kLibraryFull);
  }
  hub.ShowLibrarySymbol(hub.Install(*copy, *name, replaced));
  hub.dialogue.ShowNoticeMenu("End of copy to " + Bracketed(*name));
}

void Rename(Hub& hub, const Symbol& symbol) {
  const auto name = hub.AskName("\"NEW\" name - ");
  if (!name) return;
  const std::string padded = FixedWidth(*name, kNameLength);
  // Padded before the search, so that the name checked is the very one that is stored.
  if (hub.kernel.FindSymbol(padded)) return RefuseName(hub, padded);

  if (hub.dialogue.AskYesNoMenu("Rename " + Bracketed(symbol.name) + " to " + Bracketed(padded) +
                                " ? ")) {
    hub.kernel.RenameSymbol(symbol.id, padded);
  }
}

void Edit(Hub& hub, std::string_view name) {
  if (const auto symbol = hub.kernel.FindSymbol(name)) return OfferEdit(hub, symbol->id, {});

  const auto symbol = hub.kernel.CreateSymbol(name);
  if (!symbol) return hub.dialogue.ShowNoticeMenu(kLibraryFull);
  // The new symbol has to exist before the edit is offered, as the offer goes by id. If OfferEdit
  // comes back, the symbol is deleted again, so that a declined edit leaves nothing behind.
  OfferEdit(hub, *symbol, {.is_new = true});
  hub.kernel.DeleteSymbol(*symbol);
}

}  // namespace

void CopySymbol(Hub& hub) {
  if (const auto source = AskSymbol(hub, "\"From\" symbol name - ")) Copy(hub, *source);
  EndCommand(hub);
}

void RenameSymbol(Hub& hub) {
  if (const auto symbol = AskSymbol(hub, "\"Old\" name - ", Padding::kToEight))
    Rename(hub, *symbol);
  EndCommand(hub);
}

void DeleteSymbol(Hub& hub) {
  if (const auto symbol = AskSymbol(hub, "Symbol name to delete - ", Padding::kToEight)) {
    DeleteIfNotUsed(hub.frame, symbol->id);
  }
  EndCommand(hub);
}

void EditSymbol(Hub& hub) {
  if (const auto name = hub.AskName("Symbol name to edit - ")) Edit(hub, *name);
  EndCommand(hub);
}

void ShowOneUsage(Hub& hub) {
  const auto name = hub.AskName("Symbol name ? - ");
  if (!name) return;
  const auto symbol = hub.kernel.FindSymbol(*name);
  if (!symbol) return hub.GiveUp(kSymbolUndefined);
  ShowUsageScreen(hub, *symbol);
}

// Graphics are left before the text is written, and the wait comes before EndUsageScreen so that
// the user has time to read it.
void ShowUsageScreen(Hub& hub, const Symbol& symbol) {
  hub.frame.LeaveGraphics();
  ShowSymbolUsage(hub.frame, symbol);
  hub.frame.fields.WaitContinue();
  EndUsageScreen(hub.frame);
}

}  // namespace etchwork::library::hub
