/*
 * Records what programs draw, under a pen that decides whether a call is kept, taken back or put
 * in the overlay. Kept drawings stand in a list, bottom first, with a map from each call to its
 * place there; the two must change together. Marks are a separate set of shapes, looked up
 * whenever the picture is composed. The revision rises when kept drawings, marks, background or
 * scene change, but not for the overlay or the view.
 */
#include "host/screen/picture.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/text_screen.h"

namespace etchwork::host {
namespace {

// Colour, line style, the wide flag and the hole are left out, so a mark still fits a shape that
// comes back in another colour. The tuple refers to the shape's own fields and must not outlive
// it.
auto PlaceOf(const Shape& shape) {
  return std::tie(shape.at.x, shape.at.y, shape.kind, shape.extent.x, shape.extent.y, shape.radius,
                  shape.start, shape.sweep, shape.width, shape.layer, shape.text, shape.rotation,
                  shape.mirrored);
}

}  // namespace

bool Picture::ByPlace::operator()(const Shape& a, const Shape& b) const {
  return PlaceOf(a) < PlaceOf(b);
}

void Picture::SetView(Point centre, int zoom) { view_ = {centre, std::max(zoom, 1)}; }

void Picture::SetMessageLine(std::string_view text) {
  message_line_ = text.substr(0, TextScreen::kColumns);
}

void Picture::SetStatusLine(std::string_view text) { status_line_ = text; }

void Picture::Clear(int background) {
  background_ = background;
  scene_shown_ = false;
  pen_ = Pen::kDraw;
  kept_.clear();
  kept_by_call_.clear();
  marks_.clear();
  overlay_.clear();
  ++revision_;
}

void Picture::ShowScene() {
  scene_shown_ = true;
  ++revision_;
}

// Erasing on black simply drops the same call. On another background a black shape is kept
// instead; as colour is no part of the call, it replaces the shape that the call drew before.
void Picture::DrawDirect(DrawingCall call, Shape shape) {
  if (pen_ == Pen::kOverlay) return AddToOverlay(std::move(shape));
  if (pen_ == Pen::kErase) {
    if (background_ == kBlack) return Forget(call);
    shape.colour = kBlack;  // Cut out of the background, as in a negative.
  }
  Keep(std::move(call), std::move(shape));
}

// Drawing ends any highlight, and erasing toggles it: a first erase turns the object's shapes
// white, a second restores them. In the overlay the source is asked at once, so later changes to
// the object don't show there. Marks are handled before the source is moved away.
void Picture::DrawObject(DrawingCall call, ShapeSource source, const DrawingStyle& style) {
  switch (pen_) {
    case Pen::kDraw:
      Unmark(source, style);
      return Keep(std::move(call), std::move(source));
    case Pen::kErase:
      ToggleMarks(source, style);
      return Forget(call);
    case Pen::kOverlay:
      return source(style, [this](const Shape& shape) { AddToOverlay(shape); });
  }
}

void Picture::Forget(const DrawingCall& call) {
  const auto found = kept_by_call_.find(call);
  if (found == kept_by_call_.end()) return;
  kept_.erase(found->second);
  kept_by_call_.erase(found);
  ++revision_;
}

// The old overlay stays visible after an idle poll until AddToOverlay gets the first new shape.
void Picture::NotePoll(bool user_acted) {
  pen_ = Pen::kOverlay;
  overlay_is_old_ = true;
  if (user_acted) overlay_.clear();
}

void Picture::Unmark(const ShapeSource& source, const DrawingStyle& style) {
  if (marks_.empty()) return;
  source(style, [this](const Shape& shape) { marks_.erase(shape); });
  ++revision_;
}

void Picture::Compose(const ShapeSource& scene, const DrawingStyle& style,
                      const ShapeSink& sink) const {
  const ShapeSink marking = [&](const Shape& shape) {
    if (!marks_.contains(shape)) return sink(shape);
    Shape white = shape;
    white.colour = kWhite;
    sink(white);
  };

  if (scene_shown_) scene(style, marking);
  for (const Drawing& drawing : kept_) {
    if (const auto* shape = std::get_if<Shape>(&drawing)) {
      marking(*shape);
    } else {
      std::get<ShapeSource>(drawing)(style, marking);
    }
  }
}

// A repeated call moves to the end of the list, and so to the top, rather than being kept twice.
// List iterators survive changes to other elements, which is why the map can hold them.
void Picture::Keep(DrawingCall call, Drawing drawing) {
  const auto [entry, is_new] = kept_by_call_.try_emplace(std::move(call));
  if (!is_new) kept_.erase(entry->second);
  entry->second = kept_.insert(kept_.end(), std::move(drawing));
  ++revision_;
}

void Picture::AddToOverlay(Shape shape) {
  if (std::exchange(overlay_is_old_, false)) overlay_.clear();
  shape.colour = kWhite;
  overlay_.push_back(std::move(shape));
}

// An object may yield one shape twice; that must not cancel its mark.
void Picture::ToggleMarks(const ShapeSource& source, const DrawingStyle& style) {
  std::set<Shape, ByPlace> shapes;
  source(style, [&](const Shape& shape) { shapes.insert(shape); });
  for (const Shape& shape : shapes) {
    if (marks_.erase(shape) == 0) marks_.insert(shape);
  }
  ++revision_;
}

}  // namespace etchwork::host
