// The page of the database on which devices are drawn. The board must come through a visit to it
// unchanged, so this remembers how things were.
#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork::library::tanfel {

class ScratchPage {
 public:
  explicit ScratchPage(Kernel& kernel) : kernel_(kernel) {}

  void EnterScratchPage();
  void LeaveScratchPage();

  void DeleteComponents();

  // Those that were loaded during the visit and that no component uses.
  void DeleteLoadedSymbols(std::string_view spared_name = {});

  void ClearDeviceDrawing();

 private:
  Kernel& kernel_;
  PageId page_before_;
  std::set<SymbolId> library_symbols_;
  std::vector<SymbolId> hidden_for_visit_;
};

// The drawing's components keep group numbers where others keep their device.
bool IsUsedOnBoard(Kernel& kernel, DeviceId device);

}  // namespace etchwork::library::tanfel
