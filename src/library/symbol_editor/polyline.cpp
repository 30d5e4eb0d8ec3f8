/*
 * Draws a chain of segments, each starting where the last one ended. PickPiece follows the cursor
 * and turns it into a line or an arc with PieceTo, and Add stores the piece and moves the start
 * and heading on for the next. The course decides the kind of piece and can be changed by function
 * keys between clicks. The chain ends at F10 or when an element can't be added.
 */
#include "library/symbol_editor/polyline.h"

#include <cstdlib>
#include <utility>

#include "library/symbol_core/adding.h"
#include "library/symbol_core/arc_geometry.h"
#include "library/symbol_core/editor_settings.h"
#include "library/symbol_core/picking.h"
#include "library/symbol_core/pointing.h"
#include "library/symbol_editor/menus.h"

namespace etchwork::library::sirmak {
namespace {

constexpr int kFlattestArc = 10;  // Degrees. A flatter one becomes a line.

enum class Course { kFree, kSquare, kTangent };

// The next segment: an arc, or else a line.
struct Piece {
  Point end;
  std::optional<Arc> arc;
  bool arc_too_wide = false;
};

class Polyline {
 public:
  Polyline(SymbolEditor& editor, Point start) : editor_(editor), start_(start) {}

  void Draw(WithArcs arcs);

 private:
  std::optional<Piece> PickPiece();
  void ServeKey(FunctionKey key);
  std::optional<Piece> PieceTo(Point end) const;
  void ShowRubber(const Piece& piece);
  bool Add(const Piece& piece);

  SymbolEditor& editor_;
  Point start_;
  Point heading_;  // Of no length before the first segment.
  Course course_ = Course::kFree;
};

void Polyline::Draw(WithArcs arcs) {
  if (arcs == WithArcs::kYes) {
    // Only the direction of this piece is used; it is not added, and the start stays where it was.
    const auto direction = PickPiece();
    if (!direction) return;
    heading_ = direction->end - start_;
    course_ = Course::kTangent;
  }
  while (const auto piece = PickPiece()) {
    editor_.dialogue.ClearMessage();
    if (!Add(*piece)) return;
  }
}

// Nothing after F10.
std::optional<Piece> Polyline::PickPiece() {
  // Holds the last piece that could be reached. It begins with no length, which is never accepted.
  Piece piece{start_};
  for (;;) {
    const Event event = PickRubber(editor_, start_, course_ == Course::kSquare);
    const FunctionKey key = editor_.kernel.TakeFunctionKey();
    if (event.menu != kPolylineMenu) {
      if (event.ready && event.menu == kWidthMenu) ChooseSetting(editor_, event);
      continue;
    }
    if (key == kF10) return std::nullopt;
    // Keys come before the geometry, so a change of course already shapes the piece of this pass.
    ServeKey(key);

    // A control point counts as a click at its place and is used up by it, or the next segment
    // would end there too.
    const auto control_point = std::exchange(editor_.control_points.first, std::nullopt);
    const auto reached = PieceTo(control_point.value_or(event.at));
    piece = reached.value_or(piece);
    // When the cursor is out of reach, a click takes the last piece that was possible. A piece
    // that ends at its own start is passed over.
    if ((event.ready || control_point) && piece.end != start_) return piece;

    ShowRubber(piece);
    if (!reached) editor_.ShowUsableArea();
  }
}

void Polyline::ServeKey(FunctionKey key) {
  if (key == kF8) course_ = Course::kFree;
  if (key == kF9) course_ = Course::kSquare;
  if (key == kF6 && IsAirgapGroup(editor_.symbol)) course_ = Course::kTangent;
  ServeControlPointKey(editor_, key);
}

// Nothing when the centre of its arc would lie outside the usable area.
std::optional<Piece> Polyline::PieceTo(Point end) const {
  const auto arc = course_ == Course::kTangent ? TangentArc(start_, heading_, end) : std::nullopt;
  if (!arc) return Piece{end};
  // Tested before the centre, so that a nearly straight course gives a line rather than nothing.
  // The flag lets Add beep, as the line will not follow the tangent exactly.
  if (arc->radius > kBoardLimit) return Piece{.end = end, .arc_too_wide = true};
  if (!kBoardArea.Contains(arc->centre)) return std::nullopt;
  // The sweep has a sign, hence the absolute value: 9 degrees either way gives a line, 10 still an
  // arc.
  if (std::abs(arc->sweep) < QuarterDegrees(kFlattestArc)) return Piece{end};
  return Piece{end, arc};
}

void Polyline::ShowRubber(const Piece& piece) {
  editor_.kernel.Redraw(Pen::kOverlay);
  if (piece.arc) {
    editor_.kernel.DrawArc(*piece.arc);
  } else {
    editor_.kernel.DrawLine(start_, piece.end);
  }
}

bool Polyline::Add(const Piece& piece) {
  if (piece.arc_too_wide) editor_.Beep();
  const auto [layer, width] = StyleOfMode(editor_);
  const SymbolElement element = piece.arc
                                    ? SymbolElement::MakeArc(*piece.arc, layer, width)
                                    : SymbolElement::MakeLine(start_, piece.end, layer, width);
  if (!AddElement(editor_, element)) return false;

  // The heading must be worked out before start_ moves on, since a line's heading is its end less
  // its old start.
  heading_ = piece.arc ? HeadingAtEnd(*piece.arc, piece.end) : piece.end - start_;
  start_ = piece.end;
  editor_.read_out.reference = start_;
  return true;
}

}  // namespace

void DrawPolyline(SymbolEditor& editor, Point cursor, WithArcs arcs) {
  // CP1 is cleared as it is taken; left set, it would also end the first segment. Only a start
  // from the cursor is brought into the board area.
  const Point start = std::exchange(editor.control_points.first, std::nullopt)
                          .value_or(NearestPoint(kBoardArea, cursor));
  editor.read_out.reference = start;
  editor.read_out.shows_angle = true;

  editor.kernel.OpenMenu(kPolylineMenu);
  Polyline(editor, start).Draw(arcs);
  editor.kernel.CloseMenu();
  editor.read_out.Switch(false);
}

}  // namespace etchwork::library::sirmak
