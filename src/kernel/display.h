// The graphics screen: the view, input events, direct drawing, and the tables behind them.
#pragma once

#include <optional>
#include <string_view>

#include "kernel/binding.h"
#include "kernel/menus.h"

namespace etchwork {

// Characters with a picture of their own on the message line and in drawn texts.
inline constexpr char kCursorMark = '\x0B';
inline constexpr char kAngleSign = '\x10';
inline constexpr char kArcSign = '\x11';
inline constexpr char kDiameterSign = '\x14';
inline constexpr char kDegreeSign = '\x18';

// What becomes of the drawing calls that follow.
enum class Pen {
  kDraw,     // Kept until the view is cleared; ends an object's highlight.
  kErase,    // Takes a kept call back; turns an object's highlight on or off.
  kOverlay,  // A rubber band: replaced after the next poll, gone when the user acts.
};

struct PollMode {
  bool menus = true;            // Without them every click is a click in the view.
  std::optional<int> grid;      // Snaps the cursor.
  std::optional<Point> square;  // With a grid: keeps the cursor level or plumb with this anchor.
};

// The menu and the cursor are valid at every poll. A click in the view comes as the selected item
// of the current menu, or as item 0.
struct Event {
  bool ready = false;
  int menu = 0;
  int item = 0;
  int value = 0;
  Point at;

  constexpr MenuItem Picked() const { return {menu, item}; }
  constexpr bool Is(MenuItem wanted) const { return ready && Picked() == wanted; }
};

struct LayerDisplay {
  bool shown = false;
  int colour = 0;  // On a plot, the pen.
};

// A character is 4 units wide for each of `width_code`, gap included, and 6 high for each of
// `height_code`. Slots and parameters hold the two as one word.
struct TextSize {
  int width_code = 0;
  int height_code = 0;

  static constexpr TextSize FromWord(int word) { return {word & 0xFF, (word >> 8) & 0xFF}; }
  constexpr int AsWord() const { return LowWord(height_code * 256 + width_code); }
  constexpr Point Character() const { return {4 * width_code, 6 * height_code}; }
  bool operator==(const TextSize&) const = default;
};

// The aperture table has a row for each size up to this one, in mils.
inline constexpr int kLargestAperture = 255;
enum class ApertureColumn { kLine, kRoundFlash, kSquareFlash, kUsage };

// Whether the ends of a plotted segment lie on drilled pads.
struct DrilledEnds {
  bool from = false;
  bool to = false;
};

class DisplayCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  // Shows the graphics screen and gives the view's size in pixels, or shows the text screen.
  Point SetGraphicsMode(bool graphics);
  void SetView(Point centre, int zoom);  // Units a pixel.

  // A full redraw is ClearView, Redraw(Pen::kDraw), ShowScene. While the scene is on, the database
  // is shown as it is at each moment.
  void ClearView();
  void ShowScene();  // Also clears the message line, unless a symbol is on view.
  void Redraw(Pen pen);
  void BeginDraw();

  void ShowMessageLine(std::string_view text);
  void ShowStatusText(std::string_view text);

  void StartMenuInput();
  Event PollEvent(const PollMode& mode = {});  // Returns at once, with the Overlay pen chosen.
  void WaitButtonUp();

  // Direct drawing, to the screen or the plotter. Extents are signed.
  void SetDirectColour(int colour);
  void SetDrawMode(int line_style);
  void SetTextStyle(int rotation, int size);
  void DrawLine(Point from, Point to);
  void DrawBox(Point corner, Point extent);
  void DrawArc(const Arc& arc);
  void DrawCircle(Point centre, int radius);
  void DrawText(Point anchor, std::string_view text);
  void DrawWideLine(Point from, Point to, int width, DrilledEnds drilled = {});
  void DrawWideArc(const Arc& arc, int width);
  void DrawFilledBox(Point corner, Point extent);
  void DrawFlash(Point centre, int size, bool square);
  void DrawReferenceMark(Point at);
  void DrawPadMark(Point at);
  void DrawMarkerBox(Point centre, Point half_size_in_pixels);

  LayerDisplay GetLayerShown(Layer layer);
  void SetLayerShown(Layer layer, bool shown);
  void SetLayerColour(Layer layer, int colour);
  int GetOutlineColour();
  void SetOutlineColour(int colour);

  // Sizes are 1 to 7; any other reads as zeros.
  TextSize GetTextSize(int size);
  void SetTextSize(int size, TextSize codes);
  TextSize GetSchematicTextSize(int size);
  void SetSchematicTextSize(int size, TextSize codes);

  // 0 for an empty cell and for a size beyond the table.
  int GetApertureEntry(int size, ApertureColumn column);
  bool SetApertureEntry(int size, ApertureColumn column, int value);
  std::optional<int> FindApertureCode(int d_code, ApertureColumn column);  // Its size.

  // Entries 1 to 18; modules/grids.h knows what they mean.
  int GetGridEntry(int index);
  void SetGridEntry(int index, int value);
  Point SnapPoint(Point origin, Point point, int grid);

  int GetMemoryUse();  // In 65536ths.
};

}  // namespace etchwork
