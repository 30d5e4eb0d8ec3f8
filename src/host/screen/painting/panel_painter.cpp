/*
 * Fills the whole canvas with the panel colour, then paints the menu column from its title down
 * and the two text lines. Positions are pixels of the graphics screen, which the layout turns into
 * dots. The order matters: the title chooses the font, first bold and then normal, and the rows
 * and lines after it write in the normal one.
 */
#include "host/screen/painting/panel_painter.h"

#include <string_view>

#include "host/screen/painting/lettering.h"

namespace etchwork::host {
namespace {

constexpr Rgb kPanel = 0x1B1F27;
constexpr Rgb kTitleBar = 0x24479A;
constexpr Rgb kButton = 0x343B49;
constexpr Rgb kHoveredButton = 0x3566CC;
constexpr Rgb kSelectedButton = 0xDDE2EB;
constexpr Rgb kText = kStatusText;
constexpr Rgb kLabelText = 0x6FD8E0;
constexpr Rgb kHint = 0x98A3B8;
constexpr Rgb kTick = 0x3FD060;

// The menu column takes the width that the view leaves at its right.
constexpr int kColumnWidth = kScreenSize.x - kViewSize.x;
constexpr Point kButtonInset{2, 1};

// What tells, in the cell behind the caption, how an item works.
char32_t HintOf(ItemKind kind) {
  switch (kind) {
    case ItemKind::kLink:
      return U'▸';
    case ItemKind::kBack:
      return U'◂';
    case ItemKind::kTool:
      return U'∙';
    default:
      return U' ';
  }
}

// Lives for one call of PaintPanels and holds references, so the canvas and the layout must
// outlast it.
class PanelPainter {
 public:
  PanelPainter(Canvas& canvas, const ScreenLayout& layout) : canvas_(canvas), layout_(layout) {}

  void PaintTitle(const MenuRow& title) {
    canvas_.Fill(layout_.AreaOf({kViewSize.x, 0}, {kColumnWidth, kCellSize.y}), kTitleBar);
    SetWeight(Weight::kBold);
    Write({kViewSize.x + kCellSize.x, 0}, title.caption, kText);
    // The font stays in the canvas's state. Without this step the rows and the lines below would
    // be bold too.
    SetWeight(Weight::kNormal);
  }

  void PaintRow(int item, const MenuRow& row, bool hovered) {
    const Point corner{kViewSize.x, MenuRowTop(item)};
    const bool is_label = row.kind == ItemKind::kLabel;
    // A label lies flat on the panel and ignores the mouse, but a selected one still gets the
    // light button.
    if (!is_label || row.selected) {
      const Point size = Point{kColumnWidth, kMenuRowHeight} - kButtonInset * 2;
      // The inset is taken off on both sides: two pixels left and right, one above and below.
      // Selected goes before hovered.
      canvas_.Fill(layout_.AreaOf(corner + kButtonInset, size), row.selected ? kSelectedButton
                                                                : hovered    ? kHoveredButton
                                                                             : kButton);
    }

    // Centres the character cell in the height of the row.
    const Point first_cell = corner + Point{0, (kMenuRowHeight - kCellSize.y) / 2};
    const Point last_cell = first_cell + Point{kColumnWidth - kCellSize.x, 0};
    const Point inwards{kButtonInset.x, 0};
    if (row.checked) Put(first_cell + inwards, U'✔', kTick);
    // The caption starts one cell further in whether or not there is a tick, so captions stay in
    // line. Selected rows need the dark text because their button is light.
    Write(first_cell + inwards + Point{kCellSize.x, 0}, row.caption,
          row.selected ? kPanel
          : is_label   ? kLabelText
                       : kText);
    // The hint has the last cell of the row, drawn in by the button's inset. A blank hint paints
    // nothing.
    Put(last_cell - inwards, HintOf(row.kind), row.selected ? kPanel : kHint);
  }

  void PaintLines(const GraphicsFrame& frame) {
    constexpr int kMargin = kCellSize.x / 2;
    canvas_.Fill(layout_.AreaOf({0, kStatusLineTop}, {kScreenSize.x, kCellSize.y}), kStatusBar);
    Write({kMargin, kStatusLineTop}, frame.status_line, kText);
    // The message line has no bar of its own and stands on the panel colour.
    Write({kMargin, kMessageLineTop}, frame.message_line, RgbOf(kYellow));
  }

 private:
  void SetWeight(Weight weight) {
    // The cell is scaled as a fraction of a dot, while Put rounds the area of each cell to whole
    // dots.
    ChooseFont(canvas_, kCellSize.x * layout_.scale(), kCellSize.y * layout_.scale(), weight);
  }

  void Put(Point pixel, char32_t character, Rgb colour) {
    PaintCharacter(canvas_, layout_.AreaOf(pixel, kCellSize), character, colour);
  }

  // Neither wraps nor cuts the text: the cells simply go on to the right.
  void Write(Point pixel, std::string_view text, Rgb colour) {
    for (const char character : text) {
      Put(pixel, GraphicsCharacter(character), colour);
      pixel.x += kCellSize.x;
    }
  }

  Canvas& canvas_;
  const ScreenLayout& layout_;
};

}  // namespace

void PaintPanels(Canvas& canvas, const ScreenLayout& layout, const GraphicsFrame& frame) {
  // Nothing of the previous frame survives this, including the margins around a centred screen.
  canvas.Fill({{}, canvas.size()}, kPanel);
  PanelPainter painter(canvas, layout);
  painter.PaintTitle(frame.menu.front());
  // Item 0 is the title, painted above, so the rows begin with 1.
  for (int item = 1; item <= kLastItem; ++item) {
    painter.PaintRow(item, frame.menu[item], frame.hovered_item == item);
  }
  painter.PaintLines(frame);
}

}  // namespace etchwork::host
