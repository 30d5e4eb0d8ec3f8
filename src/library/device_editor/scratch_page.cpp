/*
 * Prepares the page for a drawing and restores the board afterwards. Entering notes the current
 * page, the symbols it hides and the symbols already present; leaving uses those notes, so the two
 * calls belong together in that order.
 */
#include "library/device_editor/scratch_page.h"

#include "platform/text.h"

namespace etchwork::library::tanfel {
namespace {

// The copper areas, notes and dimensions, which would show on every page.
constexpr int kFirstBoardDrawing = -10009;
constexpr int kLastBoardDrawing = -10000;

}  // namespace

void ScratchPage::EnterScratchPage() {
  const PageId current = kernel_.GetCurrentPage().id;
  // When the scratch page is already the current one, the board page is noted instead, or leaving
  // would lead back here.
  page_before_ = current == kDevicePage ? kBoardPage : current;
  if (!kernel_.GetPageName(kDevicePage)) kernel_.CreatePage(kDevicePage, "*CRF");
  kernel_.SelectPage(kDevicePage);

  // A board that was saved as the window closed may have brought a drawing with it.
  DeleteComponents();

  for (int number = kFirstBoardDrawing; number <= kLastBoardDrawing; ++number) {
    const auto symbol = kernel_.GetSymbol(SymbolId(number));
    // Symbols that are hidden already are not noted, so that leaving does not reveal them.
    if (!symbol || symbol->flags & kSymbolHidden) continue;
    kernel_.SetSymbolFlags(symbol->id, SetBits(kSymbolHidden));
    hidden_for_visit_.push_back(symbol->id);
  }
  // DeleteLoadedSymbols spares the symbols in this set, so it has to be filled before the visit
  // loads its own.
  for (const Symbol& symbol : kernel_.Symbols()) library_symbols_.insert(symbol.id);
}

void ScratchPage::LeaveScratchPage() {
  ClearDeviceDrawing();
  kernel_.DeleteSymbol(kScratchSymbol);
  kernel_.DeleteDevice(kScratchDevice);
  for (const SymbolId symbol : hidden_for_visit_) {
    kernel_.SetSymbolFlags(symbol, ClearBits(kSymbolHidden));
  }
  kernel_.SelectPage(page_before_);
}

void ScratchPage::DeleteComponents() {
  for (const Component& component : kernel_.Components()) {
    if (component.page == kDevicePage) kernel_.DeleteComponent(component.id);
  }
}

void ScratchPage::DeleteLoadedSymbols(std::string_view spared_name) {
  for (const Symbol& symbol : kernel_.Symbols()) {
    if (library_symbols_.contains(symbol.id) || TrimmedRight(symbol.name) == spared_name) continue;
    if (!kernel_.SymbolUsers(symbol.id).First()) kernel_.DeleteSymbol(symbol.id);
  }
}

void ScratchPage::ClearDeviceDrawing() {
  // Components go first, because a symbol that still has a user is not deleted.
  DeleteComponents();
  DeleteLoadedSymbols();
}

bool IsUsedOnBoard(Kernel& kernel, DeviceId device) {
  for (const Component& user : kernel.DeviceUsers(device)) {
    if (user.page != kDevicePage) return true;
  }
  return false;
}

}  // namespace etchwork::library::tanfel
