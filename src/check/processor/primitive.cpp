/*
 * Turns pads and traces into one common form and judges pairs of them. The sign of a size or width
 * chooses between round and square, and FindViolation measures between lines or rectangles, adding
 * the radius of round items to the threshold instead of to the shapes.
 */
#include "check/processor/primitive.h"

#include <cstdlib>

#include "check/processor/distances.h"

namespace etchwork::check {
namespace {

// How far the copper reaches beyond the line or the rectangle from which distances are taken.
int Rounding(const Primitive& primitive) { return primitive.square ? 0 : primitive.radius; }

Rectangle EdgesOf(const Primitive& square) { return RectEdges(square.line, square.radius); }

std::optional<Approach> Measure(const Primitive& first, const Primitive& second, int threshold) {
  if (first.square && second.square) {
    return RectRectDistance(EdgesOf(first), EdgesOf(second), threshold);
  }
  if (first.square) return RectSegDistance(EdgesOf(first), second.line, threshold);
  if (second.square) return RectSegDistance(EdgesOf(second), first.line, threshold);
  return SegSegDistance(first.line, second.line, threshold);
}

}  // namespace

Primitive PrimitiveOf(const CheckPad& pad) {
  const int radius = std::abs(pad.size / 2);
  const bool square = pad.size < 0 && radius > 0;
  // A square pad becomes an upright centre line as long as the pad is wide: size -50 at (100, 100)
  // gives (100, 75) to (100, 125) with radius 25.
  const Point reach{0, square ? radius : 0};
  return {{pad.at - reach, pad.at + reach}, radius, square, pad.net};
}

Primitive PrimitiveOf(const CheckTrace& trace) {
  // Without a length there is no direction for RectEdges to divide by, so such a trace counts as
  // round.
  const bool square = trace.width < 0 && trace.line.from != trace.line.to;
  return {trace.line, std::abs(trace.width / 2), square, trace.net};
}

std::optional<Violation> FindViolation(const Primitive& first, const Primitive& second,
                                       int clearance) {
  if (first.net == second.net) return std::nullopt;

  const int contact = Rounding(first) + Rounding(second);
  // For round items of radius 10 and 15 with clearance 8 the threshold is 33; a distance up to 25
  // is touching.
  const auto approach = Measure(first, second, contact + clearance);
  if (!approach) return std::nullopt;
  return Violation{.touching = approach->distance <= contact, .at = approach->Middle()};
}

}  // namespace etchwork::check
