/*
 * Turns shapes and block inserts into DXF entities and writes them to the export file as they are
 * made. The shape methods start a Groups record through Entity, which puts the kind, the layer
 * and, for strokes, the line type first; they then append their own groups and pass the record to
 * Write. Nothing is remembered between calls, so the caller must keep sections and blocks properly
 * nested.
 */
#include "exchange/dxf/dxf_file.h"

#include <algorithm>
#include <cstdlib>

namespace etchwork::exchange::dxf {
namespace {

constexpr std::string_view kClosed = "1";
constexpr std::string_view kHalfCircle = "1.0";
constexpr std::string_view kBackwards = "2";
constexpr std::string_view kFitted = "5";  // A text is stretched between its two points.

// Without the cast, characters from 128 up would be negative where char is signed and would count
// as control characters.
bool IsControlCharacter(char character) { return static_cast<unsigned char>(character) < ' '; }

}  // namespace

void DxfFile::BeginBlock(std::string_view name) {
  Write(Entity("BLOCK", 0).Word(kName, name).Digits(kNumber, 0).AtOrigin());
}

void DxfFile::Insert(std::string_view block, Point at, int layer) {
  Write(Entity("INSERT", layer).Word(kName, block).At(at));
}

// A symbol is turned and then mirrored, a block the other way round: after an odd number of quarter
// turns, the mirror must therefore act on y.
void DxfFile::InsertPlaced(std::string_view block, const Placement& placement) {
  Groups insert = Entity("INSERT", 0);
  insert.Word(kName, block).At(placement.origin);
  if (placement.mirrored) insert.Digits(placement.rotation % 2 == 0 ? kScaleX : kScaleY, -1);
  Write(insert.Angle(kAngle, placement.rotation * kQuarterTurn));
}

void DxfFile::InsertAtOrigin(std::string_view block) {
  Write(Entity("INSERT", 0).Word(kName, block).AtOrigin().Digits(kAngle, 0));
}

void DxfFile::DxfLine(const Segment& line, Stroke stroke) {
  Write(Entity("LINE", stroke).At(line.from).At(line.to, 1));
}

void DxfFile::DxfRectangle(Point corner, Point extent, Stroke stroke) {
  const Point opposite = corner + extent;
  const Point across{opposite.x, corner.y};
  const Point up{corner.x, opposite.y};
  DxfLine({corner, across}, stroke);
  DxfLine({corner, up}, stroke);
  DxfLine({opposite, up}, stroke);
  DxfLine({opposite, across}, stroke);
}

void DxfFile::DxfCircle(Point centre, int radius, Stroke stroke) {
  Write(Entity("CIRCLE", stroke).At(centre).Length(kSize, std::abs(radius)));
}

// A DXF arc runs counter-clockwise, so a negative sweep becomes a positive one from its other end:
// start 120 and sweep -90 degrees turn into 30 to 120. An end beyond a full turn wraps: 300 plus
// 90 gives 30.
void DxfFile::DxfArc(const Arc& arc, Stroke stroke) {
  int start = arc.start;
  if (start > kFullTurn) start -= kFullTurn;
  if (start < 0) start += kFullTurn;
  start += std::min(arc.sweep, 0);
  int end = start + std::abs(arc.sweep);
  if (end > kFullTurn) end -= kFullTurn;

  // Readers take two equal angles for no arc at all.
  if (end == start && arc.sweep != 0) return DxfCircle(arc.centre, arc.radius, stroke);

  Groups entity = Entity("ARC", stroke);
  entity.At(arc.centre).Length(kSize, std::abs(arc.radius));
  Write(entity.Angle(kAngle, start).Angle(kEndAngle, end));
}

void DxfFile::DxfText(const Lettering& lettering) {
  std::string text = lettering.text;
  // A line break inside the value would upset the alternation of code lines and value lines for
  // the rest of the file.
  std::ranges::replace_if(text, IsControlCharacter, '?');
  const int layer = LayerNumber(lettering.layer);
  const bool mirrored = IsSolderSide(lettering.layer);
  // Backwards lettering turns the other way, so rotation 1 is written as 3 quarter turns, or 270
  // degrees. The second point below still uses the plain rotation.
  const int turns = Modulo(mirrored ? -lettering.rotation : lettering.rotation, 4);

  Write(Entity("TEXT", layer)
            .Digits(kColour, layer + 1)
            .At(lettering.at)
            .Word(kSize, units_.SizeText(lettering.size.y))
            .Word(kText, text)
            .Angle(kAngle, turns * kQuarterTurn)
            .Word(kMirroring, mirrored ? kBackwards : "0")
            .Word(kAlignment, kFitted)
            .At(lettering.at + Turned({lettering.size.x, 0}, lettering.rotation), 1));
}

// Two half circles of half the radius, drawn with a pen as wide as the radius.
void DxfFile::DxfDisk(Point centre, int diameter, int layer) {
  if (diameter == 0) return;
  // Diameter 40 gives a pen of 20 and vertices 10 to either side of the centre; the ring of radius
  // 10 then covers everything from the centre out to 20.
  const int pen = Round(diameter / 2.0);
  const Point reach{Round(diameter / 4.0), 0};

  Groups outline = Entity("POLYLINE", layer);
  outline.Digits(kVerticesFollow, 1).Word(kNumber, kClosed);
  Write(outline.Length(kSize, pen).Length(kEndWidth, pen));
  for (const Point vertex : {centre - reach, centre + reach}) {
    Write(Entity("VERTEX", layer).At(vertex).Word(kBulge, kHalfCircle));
  }
  Write(Start("SEQEND"));
}

// SOLID wants its corners in zigzag order: the left edge from top to bottom, then the right edge
// likewise. Going round the box instead would draw a bow tie.
void DxfFile::DxfSolidBox(Point corner, Point extent, int layer) {
  WriteQuadrangle(
      "SOLID", layer,
      {corner + Point{0, extent.y}, corner, corner + extent, corner + Point{extent.x, 0}});
}

bool DxfFile::DxfWideSegment(const Segment& line, int width, int layer) {
  // Equal ends have no direction, and the scale below would divide by zero.
  if (line.from == line.to) return false;

  const Point way = line.to - line.from;
  // From (0, 0) to (100, 0) with width 20 the scale is 0.1, and the corners are (0, 10), (0, -10),
  // (100, 10) and (100, -10), again in zigzag order.
  const double scale = width / 2.0 / Distance(line.from, line.to);
  const auto beside = [&](Point end, int side) {
    return Point{Round(end.x + side * scale * way.y), Round(end.y - side * scale * way.x)};
  };
  WriteQuadrangle(
      "TRACE", layer,
      {beside(line.from, -1), beside(line.from, 1), beside(line.to, -1), beside(line.to, 1)});
  return true;
}

Groups DxfFile::Entity(std::string_view kind, int layer) const {
  Groups entity = Start(kind);
  entity.Digits(kLayer, layer);
  return entity;
}

Groups DxfFile::Entity(std::string_view kind, Stroke stroke) const {
  const bool known = stroke.line_type >= 0 && stroke.line_type < kLineTypeCount;
  Groups entity = Entity(kind, stroke.layer);
  entity.Digits(kLineType, known ? stroke.line_type : 0);
  return entity;
}

void DxfFile::WriteQuadrangle(std::string_view kind, int layer,
                              std::initializer_list<Point> corners) {
  Groups entity = Entity(kind, layer);
  // The index selects the coordinate codes, from 10 and 20 up to 13 and 23, so there can be at
  // most four corners.
  for (int index = 0; const Point corner : corners) entity.At(corner, index++);
  Write(entity);
}

}  // namespace etchwork::exchange::dxf
