// What the screens of SELMIK know of the board and its aperture table, and what they have in
// common.
#pragma once

#include <string>
#include <string_view>

#include "modules/frame.h"
#include "modules/units.h"
#include "postprocess/apertures/board_census.h"
#include "postprocess/frame/text_pieces.h"

namespace etchwork::postprocess {

inline constexpr char kNoTable[] = "undefined";
inline constexpr int kLargestAirgap = 50;

inline constexpr Colours kNameColours{kLightGrey, kBlack};

struct Design {
  Design(Frame& frame, std::string caller);

  bool IsForPlots() const { return caller == "BRELVAN"; }

  // Works out the usage for that airgap, and puts it into the kernel's table too.
  void SetAirgap(int mils);

  // The board keeps the table's name, the airgap and what lacks a D-code.
  int ReadAirgap();
  void WriteApertureTableSlot();

  // Each clears the screen first.
  void ShowHeading(std::string_view title);
  void ShowTableHeading(std::string_view title);  // With the table's name.

  // The one field that ends a screen or a page.
  void WaitForField(std::string_view label, int row);

  Frame& frame;
  Kernel& kernel;
  TextScreen& screen;
  Units units;

  std::string caller;  // The program to return to.
  std::string name;
  std::string table_name = kNoTable;
  BoardCensus census;
  ApertureUsage usage;
  int airgap = 0;
};

}  // namespace etchwork::postprocess
