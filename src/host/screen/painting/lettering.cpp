/*
 * Paints single characters into cells of given dots. ChooseFont must come first, as it leaves in
 * the canvas's context the font that the glyphs use. PaintCharacter then takes one of three ways:
 * blocks become filled areas, box lines become enlarged glyphs cut to the cell, and the rest are
 * plain glyphs.
 */
#include "host/screen/painting/lettering.h"

#include <string>

#include "kernel/display.h"
#include "platform/text.h"

namespace etchwork::host {
namespace {

constexpr char kFontFamily[] = "DejaVu Sans Mono";

// The font's measures: the first two in ems, the third as a share of the line.
constexpr double kAdvance = 0.602;
constexpr double kLineHeight = 1.164;
constexpr double kBaseline = 0.797;

// Every character that we show lies below 0x10000.
std::string Utf8(char32_t character) {
  // Puts six bits of the character behind a lead. U+2500 gives 0xE2, 0x94, 0x80: the shifts by 12,
  // 6 and 0 leave 0x02, 0x14 and 0x00.
  const auto byte = [character](int lead, int shift) {
    return static_cast<char>(lead | ((character >> shift) & 0x3F));
  };
  if (character < 0x80) return {static_cast<char>(character)};
  if (character < 0x800) return {byte(0xC0, 6), byte(0x80, 0)};
  return {byte(0xE0, 12), byte(0x80, 6), byte(0x80, 0)};
}

void PaintGlyph(cairo_t* cairo, const Area& cell, char32_t character) {
  // Cairo places text by its baseline, not by its top: in a cell 100 dots high it lies 79.7 dots
  // down.
  cairo_move_to(cairo, cell.corner.x, cell.corner.y + kBaseline * cell.size.y);
  cairo_show_text(cairo, Utf8(character).c_str());
  // Showing text leaves a current point behind the glyph. Dropping it keeps the next path from
  // starting there.
  cairo_new_path(cairo);
}

// Cells differ by a dot. Painted too large and cut to its cell, a line neither falls short of its
// neighbour nor thickens by overlapping it.
void PaintLineCharacter(Canvas& canvas, const Area& cell, char32_t character) {
  constexpr double kOversize = 1.2;
  const SavedCanvasState saved(canvas);
  canvas.Clip(cell);
  // The origin moves to the middle of the cell, so that the enlargement spreads to both sides. The
  // glyph's cell then begins at minus that middle.
  const Point middle{cell.size.x / 2, cell.size.y / 2};
  cairo_translate(canvas.cairo(), cell.corner.x + middle.x, cell.corner.y + middle.y);
  cairo_scale(canvas.cairo(), kOversize, kOversize);
  PaintGlyph(canvas.cairo(), {-middle, cell.size}, character);
}

// Blocks and shades are painted as areas: glyphs would show seams and moire.
bool PaintBlock(Canvas& canvas, const Area& cell, char32_t character, Rgb colour) {
  // True means that the character is done; false leaves it to the caller to paint as a glyph.
  const auto [corner, size] = cell;
  const Point half{size.x / 2, size.y / 2};
  const auto fill = [&](const Area& area, double opacity = 1) {
    canvas.Fill(area, colour, opacity);
    return true;
  };

  switch (character) {
    case U'░':
      return fill(cell, 0.25);
    case U'▒':
      return fill(cell, 0.5);
    case U'▓':
      return fill(cell, 0.75);
    case U'█':
      return fill(cell);
    case U'▀':
      return fill({corner, {size.x, half.y}});
    case U'▄':
      // The lower half takes what the upper one leaves: of 13 dots, 6 go to the upper and 7 to the
      // lower, with no gap or overlap.
      return fill({corner + Point{0, half.y}, size - Point{0, half.y}});
    case U'▌':
      return fill({corner, {half.x, size.y}});
    case U'▐':
      return fill({corner + Point{half.x, 0}, size - Point{half.x, 0}});
    default:
      return false;
  }
}

}  // namespace

void ChooseFont(Canvas& canvas, double cell_width, double cell_height, Weight weight) {
  cairo_t* cairo = canvas.cairo();
  cairo_select_font_face(
      cairo, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
      weight == Weight::kBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);

  cairo_matrix_t matrix;
  // Width and height are scaled apart, so a glyph's advance equals the cell's width whatever the
  // cell's proportions: 6.02 dots of width ask for a font 10 dots wide.
  cairo_matrix_init_scale(&matrix, cell_width / kAdvance, cell_height / kLineHeight);
  cairo_set_font_matrix(cairo, &matrix);

  cairo_font_options_t* options = cairo_font_options_create();
  // Hinting would fit the outlines to whole dots and so disturb the exact stretch.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cairo, options);
  cairo_font_options_destroy(options);
}

void PaintCharacter(Canvas& canvas, const Area& cell, char32_t character, Rgb colour) {
  // Blanks and control characters leave the background as it is. Blocks bring their own colour to
  // Fill.
  if (character <= U' ' || PaintBlock(canvas, cell, character, colour)) return;
  canvas.SetColour(colour);
  // The source colour set above also holds inside the saved state that line characters are painted
  // in.
  if (character >= U'─' && character <= U'╬') return PaintLineCharacter(canvas, cell, character);
  PaintGlyph(canvas.cairo(), cell, character);
}

char32_t GraphicsCharacter(char character) {
  switch (character) {
    case kCursorMark:
      return U'▌';
    case kAngleSign:
      return U'∠';
    case kArcSign:
      return U'◠';
    case kDiameterSign:
      return U'Ø';
    case kDegreeSign:
      return U'°';
    default:
      return ToUnicode(character);
  }
}

}  // namespace etchwork::host
