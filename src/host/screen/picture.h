// What the graphics screen shows, kept as shapes and as the means to get them. There are no pixels
// here: a frame is painted from the picture whenever a front end needs one.
#pragma once

#include <compare>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "host/screen/shape.h"
#include "host/screen/view.h"
#include "kernel/display.h"
#include "kernel/resident_kernel.h"

namespace etchwork::host {

// What makes two drawing calls the same call. Colour and line style do not.
struct DrawingCall {
  Service service = Service::kDisplayOp;
  std::vector<Word> arguments;  // The code first.
  std::string text;

  auto operator<=>(const DrawingCall&) const = default;
};

class Picture {
 public:
  // Whether the user sees the graphics screen or the text screen. Each keeps its contents.
  bool graphics_shown() const { return graphics_shown_; }
  void ShowGraphics(bool shown) { graphics_shown_ = shown; }

  const View& view() const { return view_; }
  void SetView(Point centre, int zoom);

  const std::string& message_line() const { return message_line_; }
  const std::string& status_line() const { return status_line_; }
  void SetMessageLine(std::string_view text);
  void SetStatusLine(std::string_view text);

  // Leaves nothing but the background, with the Draw pen.
  void Clear(int background);
  void ShowScene();
  int background() const { return background_; }
  bool scene_shown() const { return scene_shown_; }

  Pen pen() const { return pen_; }
  void SetPen(Pen pen) { pen_ = pen; }

  // Both go by the pen. The source of a kept object is asked again for each frame.
  void DrawDirect(DrawingCall call, Shape shape);
  void DrawObject(DrawingCall call, ShapeSource source, const DrawingStyle& style);
  void Forget(const DrawingCall& call);

  // Every poll chooses the Overlay pen. One that took a click or a key empties the overlay; after
  // any other, the next shape that is drawn there starts it afresh.
  void NotePoll(bool user_acted);
  void ClearOverlay() { overlay_.clear(); }
  const std::vector<Shape>& overlay() const { return overlay_; }

  // Ends the highlight of an object that is about to be deleted, so that one which is later put in
  // its place is not white.
  void Unmark(const ShapeSource& source, const DrawingStyle& style);

  // All that lies under the overlay, bottom first: the scene while it is on, then the kept calls.
  // Marked shapes come in white.
  void Compose(const ShapeSource& scene, const DrawingStyle& style, const ShapeSink& sink) const;

  // Grows with every change to what Compose does. The database may change without it.
  std::uint64_t revision() const { return revision_; }

 private:
  using Drawing = std::variant<Shape, ShapeSource>;

  // Orders shapes by kind, geometry and layer.
  struct ByPlace {
    bool operator()(const Shape& a, const Shape& b) const;
  };

  void Keep(DrawingCall call, Drawing drawing);
  void AddToOverlay(Shape shape);
  void ToggleMarks(const ShapeSource& source, const DrawingStyle& style);

  bool graphics_shown_ = false;
  View view_;
  std::string message_line_;
  std::string status_line_;

  int background_ = 0;
  bool scene_shown_ = true;
  Pen pen_ = Pen::kDraw;
  std::list<Drawing> kept_;
  std::map<DrawingCall, std::list<Drawing>::iterator> kept_by_call_;
  std::set<Shape, ByPlace> marks_;
  std::vector<Shape> overlay_;
  bool overlay_is_old_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace etchwork::host
