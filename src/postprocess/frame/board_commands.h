// Commands that the plot programs offer while the board is on view.
#pragma once

#include <string_view>

#include "modules/hand_over.h"
#include "modules/view_control.h"

namespace etchwork::postprocess {

// True widths, or centre lines.
void SetDisplayOption(Kernel& kernel, bool on);

// Names the net of the pin or trace at the cursor and highlights it. The highlight is for the
// program to end, when the user acts next.
class NetHighlight {
 public:
  explicit NetHighlight(Frame& frame) : frame_(frame) {}

  void ShowPickedNet(const PickWindow& window);
  void End();

 private:
  Frame& frame_;
  bool on_ = false;
};

// Hands the mask, which is made if there is none, to the symbol editor. Returns only when the
// library has no room for it.
void EditAirgapMask(Frame& frame, SymbolEditReturn afterwards);

// Requests to KALFERN.
[[noreturn]] void LoadAnotherBoard(Frame& frame, std::string_view continue_with);
[[noreturn]] void RunFileUtilities(Frame& frame);

// A chain without the program's prelude.
[[noreturn]] void ChainDirectly(Frame& frame, std::string_view program);

}  // namespace etchwork::postprocess
