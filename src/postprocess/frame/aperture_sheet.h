// The aperture table on the text screen, a row for each size with its D-codes and its uses, and the
// check of a board against it. The table editor and the printout are made of the same pieces.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "modules/frame.h"
#include "postprocess/frame/aperture_usage.h"

namespace etchwork::postprocess {

inline constexpr int kFirstApertureRow = 9;

// Of the screen: where the D-code of that kind stands.
int CodeColumn(ApertureColumn column);

// In code page 437, 79 characters a line.
std::vector<std::string> TableHead();
std::string EmptyTableLine();
std::string ClosingTableLine();

std::string SizeCell(int size);     // Inches and millimetres, in twelve characters.
std::string DCodeCell(int d_code);  // "D10* ", or five blanks for none.

// "S" when one of the standard uses is among `uses`, with "A" when its airgap use is.
std::string UsageMark(int uses, int use);

// The airgap between the heading and the table, the head, and the legend.
void ShowTableFrame(TextScreen& screen, int airgap);
void ShowApertureRow(TextScreen& screen, int row, int size, const ApertureCodes& codes, int uses);

struct DatabaseCheck {
  ApertureUsage usage;
  int airgap = 0;  // Mils.

  // Without it there is no "Print used".
  std::function<void()> print;
};

// Pages through the sizes that are used, under a heading that is on the cleared screen already,
// until the user picks "Return".
void ShowDatabaseCheck(Frame& frame, const DatabaseCheck& check);

}  // namespace etchwork::postprocess
