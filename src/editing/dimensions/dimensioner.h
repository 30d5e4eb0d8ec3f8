// The state of one run of the dimensioning program, and the steps that its commands share. The
// dimensions are the elements of the board's symbol "@DIM"; the elements of one dimension have
// its group number as their link, so that it can be deleted whole.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "editing/dimensions/dimension_settings.h"
#include "library/symbol_core/symbol_editor.h"

namespace etchwork::editing::dimensions {

using library::SymbolEditor;

inline constexpr int kMainMenu = 60;
inline constexpr int kGridMenu = 61;
inline constexpr int kViewMenu = 62;
inline constexpr int kDisplayMenu = 63;
inline constexpr int kSettingsMenu = 64;
inline constexpr int kUnitMenu = 65;
inline constexpr int kUnitMarkMenu = 66;
inline constexpr int kTextSizeMenu = 67;
inline constexpr int kDecimalsMenu = 68;
inline constexpr int kExtraSizeMenu = 69;
inline constexpr int kAddMenu = 70;
inline constexpr int kReferenceMenu = 71;
inline constexpr int kTextMenu = 72;
inline constexpr int kVisibilityMenu = 73;
inline constexpr int kLinearMenu = 75;
inline constexpr int kRadiusMenu = 76;
inline constexpr int kAngleMenu = 77;
inline constexpr int kCircleMenu = 78;

// Every element of a dimension lies on layer 0.
inline constexpr Layer kDimensionLayer = Layer::kComponentPrint;

class Dimensioner {
 public:
  // Shows the board with its dimensions, and the menus with the settings of "DIM.PRM".
  explicit Dimensioner(Frame& frame);
  Dimensioner(const Dimensioner&) = delete;

  // The settings as the menus show them now.
  DimensionSettings Settings();
  ValueStyle Style();

  // Shows in the menus the measures that depend on the display unit.
  void ShowMeasures();
  void SetDisplayUnit(bool inches);

  Frame& frame;
  Kernel& kernel;
  Dialogue& dialogue;
  SymbolEditor editor;

  // The arrows are not kept in any menu.
  double arrow_length = 0;  // Inches.
  double half_width = 0;

  std::string stored_extra_text;      // Offered by F2 while a text is placed.
  std::string remembered_extra_text;  // The last one typed there, which F5 brings back.

 private:
  std::optional<int> SelectedValue(int menu);

  std::array<int, 8> text_heights_{};  // Mils, by size.
};

// Draws them over the scene, which leaves out the symbol being edited.
void ShowDimensionSymbol(Dimensioner& dims);

// One poll while something is put down: the cursor snapped to the grid and kept inside the usable
// area, the view menu served. Unlike the polls of the other steps it leaves F1 alone.
Event PollWhilePlacing(Dimensioner& dims);

// The group number for a new dimension.
int NewGroup(Dimensioner& dims);

// Adds one element of a dimension, on layer 0 and with width 0, and draws it. Otherwise the user
// has been told why not.
bool AddDimensionElement(Dimensioner& dims, SymbolElement element, int group);
void AddDimensionLines(Dimensioner& dims, const std::vector<Segment>& lines, int group);

// Erases and deletes every element of the group.
void DeleteGroup(Dimensioner& dims, int group);

// How every dimension command ends, also a cancelled one.
void EndDimensionCommand(Dimensioner& dims);

}  // namespace etchwork::editing::dimensions
