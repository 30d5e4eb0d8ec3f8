/*
 * Sets control points for the dimension commands, from the cursor, a typed offset or a place
 * looked up on the board. Where a prompt, a pick or a lookup gives nothing, the command ends
 * without adding a point. The centre and end commands share PickComponentElement, which needs two
 * clicks' worth of pointing: the cursor at a pad, then an element of that component.
 */
#include "editing/dimensions/point_sources.h"

#include "library/symbol_core/picking.h"
#include "library/symbol_core/pointing.h"
#include "platform/text.h"

namespace etchwork::editing::dimensions {
namespace {

constexpr Point kComponentMarkReach{4, 4};  // Pixels.

// One unit serves for the prompt's text and for the conversion, so the number is read in the unit
// the user was shown. Nullopt means no answer, which differs from a typed 0.
std::optional<int> AskOffset(Dimensioner& dims, std::string_view axis) {
  const library::TypedUnit& unit = dims.editor.unit;
  const auto length =
      dims.editor.PromptNumber(std::string(axis) + " " + std::string(unit.Name()) + "- ");
  if (!length) return std::nullopt;
  return unit.Typed(*length);
}

}  // namespace

void AddPointAtCursor(Dimensioner& dims, Point cursor) {
  library::AddControlPoint(dims.editor, cursor);
}

void AddTypedPoint(Dimensioner& dims) {
  const auto dx = AskOffset(dims, "DX");
  // DY is asked only after DX was answered, so giving up at either prompt adds no point.
  const auto dy = dx ? AskOffset(dims, "DY") : std::nullopt;
  if (dy) library::AddControlPoint(dims.editor, dims.editor.read_out.reference + Point{*dx, *dy});
}

std::optional<ComponentElement> PickComponentElement(Dimensioner& dims, Point cursor) {
  Kernel& kernel = dims.kernel;
  const auto hit = kernel.PickComponent(dims.editor.view.WindowAt(cursor));
  const auto component = hit ? kernel.GetComponent(hit->pin.component) : std::nullopt;
  const auto placement = hit ? kernel.GetComponentPlacement(hit->pin.component) : std::nullopt;
  // The component gives the symbol to search and the placement tells where it lies, so both must
  // be found before the user is asked to click.
  if (!component || !placement) return std::nullopt;

  const auto click = library::WaitForClick(
      dims.editor, [&] { kernel.DrawMarkerBox(placement->origin, kComponentMarkReach); });
  if (!click) return std::nullopt;
  const auto element = library::PickElement(
      dims.editor, *click,
      {.selector = kBodyElements,
       .wanted = [](const SymbolElement& element) { return element.kind != ElementKind::kText; },
       .symbol = component->symbol,
       .placement = Placement(*placement)});
  if (!element) return std::nullopt;
  return ComponentElement{*element, *click};
}

void AddPointAtCentre(Dimensioner& dims, Point cursor) {
  const auto picked = PickComponentElement(dims, cursor);
  // An element without a centre ends here quietly, just as a failed pick does.
  if (const auto centre = picked ? library::CentreOf(picked->element) : std::nullopt) {
    library::AddControlPoint(dims.editor, *centre);
  }
}

void AddPointAtEnd(Dimensioner& dims, Point cursor) {
  if (const auto picked = PickComponentElement(dims, cursor)) {
    library::AddControlPoint(dims.editor,
                             library::PickedEnd(picked->element, picked->click).picked);
  }
}

void AddPointAtPad(Dimensioner& dims, Point cursor) {
  const auto hit = dims.kernel.PickComponent(dims.editor.view.WindowAt(cursor));
  if (!hit) return;
  dims.dialogue.ShowMessage(FixedWidth(hit->component_name, kNameLength) + " ENTRY #" +
                            std::to_string(hit->pin.number));
  // The pad's own position, not the cursor's, so the dimension is exact however loosely the pad
  // was pointed at.
  library::AddControlPoint(dims.editor, hit->at);
}

void AddPointAtTraceEnd(Dimensioner& dims, Point cursor) {
  Kernel& kernel = dims.kernel;
  const auto hit = kernel.PickSegment(cursor, LayerFilter::Any(), WithOutline::kYes);
  if (!hit) return;

  // The first end may lie on a pin or a via: its position, not what it is fastened to.
  const auto first = kernel.NextTracePoint(hit->trace, hit->FirstPoint());
  if (!first) return;
  // Squares order distances as the distances themselves would, without a root. A tie goes to the
  // segment's end: from (0, 0), a first point at (30, 40) and an end at (50, 0) both give 2500.
  const bool first_is_nearer =
      SquaredDistance(cursor, first->at) < SquaredDistance(cursor, hit->end);
  library::AddControlPoint(dims.editor, first_is_nearer ? first->at : hit->end);
}

}  // namespace etchwork::editing::dimensions
