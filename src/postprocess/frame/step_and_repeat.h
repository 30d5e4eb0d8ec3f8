// Several copies of the board in one artwork or on one drill tape, and the menus that set them.
#pragma once

#include <algorithm>
#include <optional>

#include "postprocess/frame/inches.h"

namespace etchwork::postprocess {

struct StepAndRepeat {
  bool on = false;
  int columns = 0;
  int rows = 0;
  Inches distance;         // The gap between two copies.
  Inches reference_shift;  // From the reference point to the first copy, whether on or not.

  bool operator==(const StepAndRepeat&) const = default;

  // What is plotted: a count of 0 is one.
  int Columns() const { return on ? std::max(columns, 1) : 1; }
  int Rows() const { return on ? std::max(rows, 1) : 1; }
  int OnAllCopies(int count) const { return Truncate(1.0 * count * Columns() * Rows()); }

  // Both from the reference point: the lower left corner of a copy, counted from 0, and the upper
  // right corner of the last.
  Inches CopyOffset(Inches board, int column, int row) const;
  Inches BlockSize(Inches board) const;
};

// The numbers of the three menus in a program's set.
struct StepMenus {
  int shift = 0;
  int steps = 0;
  int mode = 0;

  constexpr bool Has(int menu) const { return menu == shift || menu == steps || menu == mode; }
};

void ShowStepAndRepeat(Kernel& kernel, const StepMenus& menus, const StepAndRepeat& steps);

// Serves a pick in one of the three menus. Gives the values as the user wants them, for the caller
// to check, or nothing when the user is not asked or types nothing.
std::optional<StepAndRepeat> AskStepAndRepeat(Frame& frame, const StepMenus& menus,
                                              const Event& event, StepAndRepeat steps);

// Tells the user when the block would be larger than a panel can be.
[[nodiscard]] bool CheckBlockSize(Frame& frame, const StepAndRepeat& steps, Inches board,
                                  double scale = 1);
void AlertOutOfRange(Frame& frame);

}  // namespace etchwork::postprocess
