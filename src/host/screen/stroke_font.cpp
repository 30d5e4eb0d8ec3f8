#include "host/screen/stroke_font.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "hershey_font.h"
#include "kernel/display.h"

namespace etchwork::host {
namespace {

// A glyph is a string of points, each two letters that count from "R", with y pointing down.
constexpr char kZero = 'R';
constexpr std::string_view kPenUp = " R";
constexpr int kBaseline = 9;
constexpr int kCapitalHeight = 21;
constexpr int kCapitalWidth = 14;
constexpr double kInkShare = 0.68;  // Of the advance; the rest is the gap.

// The font has a line for each character from the blank on. Its last is a degree sign.
constexpr int kAsciiGlyphCount = 96;
constexpr auto kAsciiGlyphs = [] {
  constexpr std::size_t kHeadLength = 10;  // A number, a count and the two margins.
  std::array<std::string_view, kAsciiGlyphCount> glyphs;
  std::string_view rest = kHersheyFont;
  for (std::string_view& glyph : glyphs) {
    const std::size_t end = rest.find('\n');
    glyph = rest.substr(kHeadLength, end - kHeadLength);
    rest.remove_prefix(end + 1);
  }
  return glyphs;
}();

constexpr std::string_view AsciiGlyph(char character) { return kAsciiGlyphs[character - ' ']; }

struct Sign {
  char character;
  std::string_view glyph;
  std::string_view accent;
};

constexpr std::string_view kSmallUmlaut = "NFNH RVFVH";
constexpr std::string_view kCapitalUmlaut = "NANC RVAVC";

constexpr Sign kSigns[] = {
    {kCursorMark, "K[Y[YYKYK["},
    {kAngleSign, "WHK[Y[ RPSSVT["},
    {kArcSign, "KWLRNORMVOXRYW"},
    {kDiameterSign, "RJNKLNKRLVNYRZVYXVYRXNVKRJ RK[YI"},
    {kDegreeSign, kAsciiGlyphs.back()},
    {'\xF8', kAsciiGlyphs.back()},
    {'\xE6', "LMLb RLWMZO[R[TZWW RWMW["},        // Micro.
    {'\xEA', "K[O[OWLSKOLJNGRFVGXJYOXSUWU[Y["},  // Ohm.
    {'\xF1', "RHRV RKOYO RK[Y["},                // Plus or minus.
    {'\xE1', "L[LKMHPFSFVHVLRPVQXTXXVZS[P["},    // Sharp s.
    {'\x84', AsciiGlyph('a'), kSmallUmlaut},
    {'\x94', AsciiGlyph('o'), kSmallUmlaut},
    {'\x81', AsciiGlyph('u'), kSmallUmlaut},
    {'\x8E', AsciiGlyph('A'), kCapitalUmlaut},
    {'\x99', AsciiGlyph('O'), kCapitalUmlaut},
    {'\x9A', AsciiGlyph('U'), kCapitalUmlaut},
};

// Here y points up from the baseline.
void AddStrokes(std::string_view glyph, std::vector<Polyline>& strokes) {
  bool pen_down = false;
  for (; glyph.size() >= 2; glyph.remove_prefix(2)) {
    if (glyph.starts_with(kPenUp)) {
      pen_down = false;
      continue;
    }
    if (!pen_down) strokes.emplace_back();
    strokes.back().push_back({glyph[0] - kZero, kBaseline - (glyph[1] - kZero)});
    pen_down = true;
  }
}

std::vector<Polyline> StrokesOf(char character) {
  std::vector<Polyline> strokes;
  const auto code = static_cast<unsigned char>(character);
  const Sign* sign = std::ranges::find(kSigns, character, &Sign::character);
  if (sign != std::end(kSigns)) {
    AddStrokes(sign->glyph, strokes);
    AddStrokes(sign->accent, strokes);
  } else if (code >= ' ') {
    AddStrokes(AsciiGlyph(code <= '~' ? character : '?'), strokes);
  }
  return strokes;
}

// Centres the glyph in its cell. A wide one is narrowed; one that hangs below the baseline or
// stands above the capitals is raised or flattened.
void FitToCell(std::vector<Polyline>& strokes, Point cell) {
  Box ink = Box::Empty();
  for (const Polyline& stroke : strokes) {
    for (const Point point : stroke) ink = ink.Joined(point);
  }

  const double middle = (ink.least.x + ink.greatest.x) / 2.0;
  const double scale_x = kInkShare * cell.x / std::max(ink.Width(), kCapitalWidth);
  const int depth = std::max(-ink.least.y, 0);
  const double top = std::min(ink.greatest.y + depth / 2, kCapitalHeight);
  const double flattening = std::max(top, 0.0) / std::max(ink.greatest.y + depth, 1);
  const double scale_y = flattening * cell.y / kCapitalHeight;

  for (Polyline& stroke : strokes) {
    for (Point& point : stroke) {
      point = {Round(cell.x / 2.0 + (point.x - middle) * scale_x),
               Round((point.y + depth) * scale_y)};
    }
  }
}

}  // namespace

std::vector<Polyline> TextStrokes(const Shape& text) {
  const Placement placement{.rotation = text.rotation, .mirrored = text.mirrored};
  std::vector<Polyline> strokes;
  Point corner;
  for (const char character : text.text) {
    std::vector<Polyline> glyph = StrokesOf(character);
    FitToCell(glyph, text.extent);
    for (Polyline& stroke : glyph) {
      for (Point& point : stroke) point = text.at + placement.PlaceVector(corner + point);
      strokes.push_back(std::move(stroke));
    }
    corner.x += text.extent.x;
  }
  return strokes;
}

}  // namespace etchwork::host
