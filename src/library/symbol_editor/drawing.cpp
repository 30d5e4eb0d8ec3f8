/*
 * Carries out the draw commands. Lines, rectangles, arcs and circles share DrawShape, which gets
 * the geometry from a cursor or typed form, adds the style and stores the element. Polylines are
 * handed on with the snapped cursor as their start. Dots and texts go the other way round: they
 * are added first and then placed by their index.
 */
#include "library/symbol_editor/drawing.h"

#include <utility>

#include "library/symbol_core/adding.h"
#include "library/symbol_core/editor_settings.h"
#include "library/symbol_core/pointing.h"
#include "library/symbol_editor/cursor_forms.h"
#include "library/symbol_editor/menus.h"
#include "library/symbol_editor/polyline.h"
#include "library/symbol_editor/typed_forms.h"

namespace etchwork::library::sirmak {
namespace {

constexpr double kDotRadius = 0.025;  // Inches.

using Geometry = std::optional<SymbolElement>;

// The two ways to get the same shape. Both return an element without its final style, so DrawShape
// can treat them alike from there on.
struct Forms {
  Geometry (*by_cursor)(SymbolEditor&, const ControlPoints&);
  Geometry (*typed)(SymbolEditor&, Point);
};

void DrawShape(SymbolEditor& editor, Point cursor, const Forms& forms, Style style) {
  // The control points are emptied before the form runs, so a cancelled or refused shape uses them
  // up too.
  const ControlPoints points = std::exchange(editor.control_points, {});
  const bool typed = UsesTypedForms(editor);
  // The typed form takes one point only: the first control point or, without one, the snapped
  // cursor.
  Geometry shape = typed ? forms.typed(editor, points.first.value_or(editor.Snapped(cursor)))
                         : forms.by_cursor(editor, points);
  if (!shape) return;

  shape->layer = style.layer;
  shape->width = style.width;
  if (!AddElement(editor, *shape)) return;
  // The reference moves to the far end of the new shape: a rectangle at (10,10) with extent
  // (30,20) leaves it at (40,30). A failed add leaves it where it was.
  if (shape->kind == ElementKind::kLine) editor.read_out.reference = shape->to;
  if (shape->kind == ElementKind::kRectangle) editor.read_out.reference = shape->at + shape->extent;
  if (typed || points.HasTwo()) editor.ReportMemory();
}

}  // namespace

void DrawLine(SymbolEditor& editor, Point cursor) {
  DrawShape(editor, cursor, {PickLine, AskLine}, StyleOfMode(editor));
}

void DrawRectangle(SymbolEditor& editor, Point cursor) {
  DrawShape(editor, cursor, {PickRectangle, AskRectangle}, StyleOfMode(editor));
}

void DrawArc(SymbolEditor& editor, Point cursor) {
  DrawShape(editor, cursor, {PickArc, AskArc}, StyleOfMode(editor));
}

// Circles take the outline style in either edit mode, while the other shapes follow the mode.
void DrawCircle(SymbolEditor& editor, Point cursor) {
  DrawShape(editor, cursor, {PickCircle, AskCircle}, OutlineStyle(editor));
}

void DrawStraightPolyline(SymbolEditor& editor, Point cursor) {
  DrawPolyline(editor, editor.Snapped(cursor), WithArcs::kNo);
}

void DrawTangentPolyline(SymbolEditor& editor, Point cursor) {
  DrawPolyline(editor, editor.Snapped(cursor), WithArcs::kYes);
}

void DrawDot(SymbolEditor& editor, Point cursor) {
  const auto dot = SymbolElement::MakeCircle(editor.Snapped(cursor), editor.Inches(kDotRadius),
                                             Layer::kComponentPrint, 0);
  if (const auto index = AddElement(editor, dot)) PlaceNewElement(editor, *index);
  // Done even when the dot could not be added.
  editor.control_points.Clear();
  editor.read_out.Switch(false);
}

void DrawText(SymbolEditor& editor, Point cursor) {
  const Answer answer = editor.dialogue.PromptLine("TXT - ");
  editor.dialogue.ClearMessage();
  if (answer.empty()) return;

  const Style style = TextStyle(editor);
  const auto index = AddElement(editor, SymbolElement::MakeText(editor.Snapped(cursor), answer.text,
                                                                style.layer, style.width, 0));
  if (!index) return;

  editor.dialogue.ShowMessage("<F9> to rotate 90 deg");
  PlaceNewElement(editor, *index);
  editor.dialogue.ClearMessage();
}

}  // namespace etchwork::library::sirmak
