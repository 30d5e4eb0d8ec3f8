/*
 * Puts dimensions on the board in two stages: a loop in which the drawing follows the cursor until
 * a click, then one in which the text does. The entry points check the control points or pick an
 * element, then lead into the linear, radial or angular loop. At the click that loop takes a group
 * number, adds its drawing under it and calls PlaceDimensionText with the same number, so F10 can
 * still delete everything there. Each way out passes through EndDimensionCommand, which the text
 * stage leaves to its caller.
 */
#include "editing/dimensions/placing.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing/dimensions/point_sources.h"
#include "library/symbol_core/pointing.h"

namespace etchwork::editing::dimensions {
namespace {

constexpr int kLongestRadius = kBoardLimit;
constexpr int kFullTurnSweep = kFullTurn;

// Where a text that follows another one begins, for each quarter turn.
constexpr Point kTextDirections[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

constexpr char kRadiusPrefix[] = "R";
constexpr char kDiameterPrefix[] = {kDiameterSign, '\0'};

// The points of a linear dimension: the two that the extension lines start from, and the distance
// that is measured, which a held F7 or F8 may have made level or plumb.
struct LinearPoints {
  Point first;
  Point second;
  Point measured;
};
using LinearChoice = std::function<LinearPoints(FunctionKey held)>;

// The key is applied to the full difference at each call, so F8 after F7 gives the plumb distance
// and not zero. From (100, 100) to (400, 500) the difference is (300, 400), 500 long; F7 leaves
// (300, 0) and F8 leaves (0, 400).
LinearChoice Between(Point first, Point second) {
  return [=](FunctionKey held) {
    Point measured = second - first;
    if (held == kF7) measured.y = 0;
    if (held == kF8) measured.x = 0;
    return LinearPoints{first, second, measured};
  };
}

// A circle's diameter, level unless F8 is held.
LinearChoice AcrossCircle(Point centre, int radius) {
  return [=](FunctionKey held) {
    // A radius of 50 gives ends 50 to each side of the centre and a measured distance of (100, 0),
    // or (0, 100) with F8.
    const Point half = held == kF8 ? Point{0, radius} : Point{radius, 0};
    return LinearPoints{centre - half, centre + half, half * 2};
  };
}

// The key that is in force: the last one pressed, until another is.
void Hold(FunctionKey& held, FunctionKey key) {
  // A poll without a key changes nothing, but any other key replaces the held one, so F9 also ends
  // the effect of F7 or F8.
  if (key != kNoFunctionKey) held = key;
}

void DrawLines(Kernel& kernel, const std::vector<Segment>& lines) {
  for (const Segment& line : lines) kernel.DrawLine(line.from, line.to);
}

// The mils are converted to the display unit before formatting; the unit sign follows only if the
// unit mark menu says so.
std::string MeasureText(Dimensioner& dims, std::string_view prefix, double mils) {
  const library::TypedUnit& unit = dims.editor.unit;
  std::string text = std::string(prefix) + FormatDimensionValue(unit.Shown(mils), dims.Style());
  if (dims.Settings().unit_mark) text += unit.Sign();
  return text;
}

std::string AskText(Dimensioner& dims, std::string_view prompt) {
  std::string text = dims.dialogue.PromptLine(prompt).text;
  dims.dialogue.ClearMessage();
  return text;
}

// A measure's text, and the text that may follow it in the same direction.
struct PlacedText {
  Point at;
  std::string main;
  std::string extra;
  int rotation = 0;
  int main_size = 1;
  int extra_size = 1;
};

// The main text's width, at its own size, is laid off along the direction of writing: at rotation
// 1 a width of 240 puts the extra text at (x, y + 240).
Point ExtraTextAt(Kernel& kernel, const PlacedText& text) {
  const int length = static_cast<int>(text.main.size());
  const int width = kernel.MeasureText(0, text.main_size, false, length).x;
  return text.at + kTextDirections[text.rotation] * width;
}

void WriteDimensionText(Dimensioner& dims, const PlacedText& text, int group) {
  // Without a main text the extra text is dropped too, and the dimension keeps just its drawing.
  if (text.main.empty()) return;
  AddDimensionElement(
      dims,
      SymbolElement::MakeText(text.at, text.main, kDimensionLayer, text.main_size, text.rotation),
      group);
  if (text.extra.empty()) return;
  AddDimensionElement(dims,
                      SymbolElement::MakeText(ExtraTextAt(dims.kernel, text), text.extra,
                                              kDimensionLayer, text.extra_size, text.rotation),
                      group);
}

void DrawTextPreview(Kernel& kernel, const PlacedText& text) {
  kernel.SetTextStyle(text.rotation, text.main_size);
  kernel.DrawText(text.at, text.main);
  if (text.extra.empty()) return;
  kernel.SetTextStyle(text.rotation, text.extra_size);
  kernel.DrawText(ExtraTextAt(kernel, text), text.extra);
}

// The text follows the cursor until a click writes it. F10 takes the whole dimension back.
void PlaceDimensionText(Dimensioner& dims, const std::string& value, int group) {
  Kernel& kernel = dims.kernel;
  kernel.OpenMenu(kTextMenu);
  kernel.StartMenuInput();
  kernel.Redraw(Pen::kOverlay);

  const DimensionSettings settings = dims.Settings();
  PlacedText text{
      .main = value, .main_size = settings.text_size, .extra_size = settings.extra_size};
  // Has no value at first, so the first pass shows even an empty text. Later passes show it after
  // a change; a prompt clears the message line, so F4 and F8 reset this to bring back a text that
  // stayed the same.
  std::optional<std::string> shown;
  for (;;) {
    if (text.main + text.extra != shown) {
      shown = text.main + text.extra;
      dims.dialogue.ShowMessage(*shown);
    }
    const Event event = PollWhilePlacing(dims);
    text.at = event.at;
    switch (kernel.TakeFunctionKey()) {
      case kF1:
        text.main = value;
        text.extra.clear();
        break;
      case kF2:
        text.extra = dims.stored_extra_text;
        break;
      case kF3:
      case kF6:
        text.extra.clear();
        break;
      case kF4:
        text.main = AskText(dims, "Change dimension text -");
        shown.reset();
        break;
      case kF5:
        text.extra = dims.remembered_extra_text;
        break;
      case kF8:
        text.extra = dims.remembered_extra_text = AskText(dims, "Temporary extra text -");
        shown.reset();
        break;
      case kF9:
        text.rotation = (text.rotation + 1) % 4;
        break;
      case kF10:
        dims.dialogue.ClearMessage();
        // The drawing is already in the symbol by now, so giving up means deleting the group.
        return DeleteGroup(dims, group);
      default:
        break;
    }
    // Tested after the keys, so a key and a click found in the same pass both count.
    if (event.ready) break;
    kernel.Redraw(Pen::kOverlay);
    DrawTextPreview(kernel, text);
  }
  dims.dialogue.ClearMessage();
  WriteDimensionText(dims, text, group);
}

// Serves point pairs, lines, rectangles and circles alike: `choose` is called in each pass with
// the key in force, so the measured distance can change until the click. `held` is the key to
// start with.
void PlaceLinearDimension(Dimensioner& dims, const LinearChoice& choose, FunctionKey held,
                          std::string_view prefix) {
  Kernel& kernel = dims.kernel;
  const ArrowSize arrows = ArrowSizeOf(dims.Settings());
  kernel.OpenMenu(kLinearMenu);
  kernel.StartMenuInput();
  for (;;) {
    const Event event = library::PickPoint(dims.editor);
    const FunctionKey key = kernel.TakeFunctionKey();
    if (key == kF10) return EndDimensionCommand(dims);
    Hold(held, key);

    const LinearPoints points = choose(held);
    const auto lines =
        LinearDimension(points.first, points.second, points.measured, event.at, arrows);
    // A held key can take away the whole length: between (100, 0) and (100, 300) F7 leaves (0, 0),
    // and the command ends.
    if (!lines) return EndDimensionCommand(dims);
    if (event.ready) {
      const int group = NewGroup(dims);
      AddDimensionLines(dims, *lines, group);
      const double length = Distance(points.measured, Point{});
      PlaceDimensionText(dims, MeasureText(dims, prefix, length), group);
      return EndDimensionCommand(dims);
    }
    kernel.Redraw(Pen::kOverlay);
    DrawLines(kernel, *lines);
  }
}

void PlaceRadialDimension(Dimensioner& dims, Point centre, int radius, bool circle) {
  Kernel& kernel = dims.kernel;
  const ArrowSize arrows = ArrowSizeOf(dims.Settings());
  kernel.OpenMenu(circle ? kCircleMenu : kRadiusMenu);
  kernel.StartMenuInput();
  FunctionKey held = kNoFunctionKey;
  std::vector<Segment> lines;
  for (;;) {
    const Event event = library::PickPoint(dims.editor);
    const FunctionKey key = kernel.TakeFunctionKey();
    if (key == kF10) return EndDimensionCommand(dims);
    if (circle && (key == kF7 || key == kF8)) {
      // The linear loop takes over for good, with this key already in force.
      return PlaceLinearDimension(dims, AcrossCircle(centre, radius), key, kDiameterPrefix);
    }
    Hold(held, key);

    // On the centre itself the leaders keep the direction they had.
    if (auto drawn = RadialDimension(centre, radius, event.at, circle, held == kF9, arrows)) {
      lines = std::move(*drawn);
    }
    // Until the cursor has once been off the centre there are no lines, and a click is passed
    // over.
    if (event.ready && !lines.empty()) {
      const int group = NewGroup(dims);
      AddDimensionLines(dims, lines, group);
      const std::string value = circle ? MeasureText(dims, kDiameterPrefix, 2.0 * radius)
                                       : MeasureText(dims, kRadiusPrefix, radius);
      PlaceDimensionText(dims, value, group);
      return EndDimensionCommand(dims);
    }
    kernel.Redraw(Pen::kOverlay);
    DrawLines(kernel, lines);
  }
}

}  // namespace

void AddLinearDimension(Dimensioner& dims) {
  const library::ControlPoints& points = dims.editor.control_points;
  if (!points.HasTwo()) {
    dims.editor.Beep();
    return EndDimensionCommand(dims);
  }
  PlaceLinearDimension(dims, Between(*points.first, *points.second), kNoFunctionKey, "");
}

void PlaceAngularDimension(Dimensioner& dims) {
  Kernel& kernel = dims.kernel;
  const library::ControlPoints& points = dims.editor.control_points;
  if (!points.HasThree()) {
    dims.editor.Beep();
    return EndDimensionCommand(dims);
  }
  const Point vertex = *points.third;
  const Point first = *points.first;
  const Point second = *points.second;
  // The cursor has no part in the angle, so it is worked out once. Around the vertex (0, 0), the
  // points (100, 0) and (0, 100) give a sweep of 90 degrees, and 270 when they are swapped.
  const auto angle = AngleBetween(vertex, first, second);
  if (!angle) return EndDimensionCommand(dims);

  const ArrowSize arrows = ArrowSizeOf(dims.Settings());
  kernel.OpenMenu(kAngleMenu);
  kernel.StartMenuInput();
  FunctionKey held = kNoFunctionKey;
  for (;;) {
    const Event event = library::PickPoint(dims.editor);
    const FunctionKey key = kernel.TakeFunctionKey();
    if (key == kF10) return EndDimensionCommand(dims);
    Hold(held, key);

    // The cursor sets the radius; beyond the limit the arc stops growing.
    const int radius = std::min(Round(Distance(event.at, vertex)), kLongestRadius);
    const AngularDrawing drawing =
        AngularDimension(vertex, first, second, radius, held == kF9, arrows);
    if (event.ready) {
      // Legs that coincide enclose no angle worth writing.
      const int sweep = drawing.arc.sweep;
      if (sweep == 0 || sweep == kFullTurnSweep) return EndDimensionCommand(dims);

      const int group = NewGroup(dims);
      AddDimensionLines(dims, drawing.lines, group);
      AddDimensionElement(dims, SymbolElement::MakeArc(drawing.arc, kDimensionLayer, 0), group);
      // The text takes the angle from AngleBetween, with its fraction, and not the whole-number
      // sweep tested above.
      PlaceDimensionText(dims, FormatDimensionValue(angle->sweep, dims.Style()) + kDegreeSign,
                         group);
      return EndDimensionCommand(dims);
    }
    kernel.Redraw(Pen::kOverlay);
    kernel.DrawArc(drawing.arc);
    DrawLines(kernel, drawing.lines);
  }
}

void DimensionOfElement(Dimensioner& dims, Point cursor) {
  const auto picked = PickComponentElement(dims, cursor);
  if (!picked) return EndDimensionCommand(dims);
  const SymbolElement& element = picked->element;
  switch (element.kind) {
    case ElementKind::kRectangle:
      // These are opposite corners, so the diagonal is measured at first: an extent of (300, 400)
      // gives 500, F7 the 300 and F8 the 400.
      return PlaceLinearDimension(dims, Between(element.at, element.at + element.extent),
                                  kNoFunctionKey, "");
    case ElementKind::kLine:
      return PlaceLinearDimension(dims, Between(element.at, element.to), kNoFunctionKey, "");
    case ElementKind::kArc:
      return PlaceRadialDimension(dims, element.at, std::abs(element.radius), false);
    case ElementKind::kCircle:
      return PlaceRadialDimension(dims, element.at, std::abs(element.radius), true);
    case ElementKind::kText:
      break;
  }
  // Reached by a text, which has no length or radius to measure.
  EndDimensionCommand(dims);
}

}  // namespace etchwork::editing::dimensions
