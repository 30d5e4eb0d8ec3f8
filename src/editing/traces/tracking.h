// The wait inside a command: something follows the cursor until the user clicks or gives up.
// Meanwhile the view and the drawing settings can be changed.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "editing/traces/trace_editor.h"

namespace etchwork::editing::traces {

// Runs after every poll, with the overlay pen.
using Follower = std::function<void(Point cursor)>;

struct Tracking {
  int menu = 0;
  Follower follow;

  // With square corners, the cursor stays level or plumb with what this gives.
  std::function<std::optional<Point>()> anchor;

  bool on_grid = true;
  bool takes_f9 = false;
  bool takes_keys = false;  // Characters, and the function keys that mean nothing else.
};

struct Input {
  enum class Kind { kClick, kCancel, kOnward, kKey };  // Onward is F9.

  Kind kind = Kind::kClick;
  Point at;
  char key = 0;

  bool IsClick() const { return kind == Kind::kClick; }
  bool IsCancel() const { return kind == Kind::kCancel; }
  bool IsOnward() const { return kind == Kind::kOnward; }
};

// The menu is up only for the length of the call.
Input TrackCursor(TraceEditor& editor, const Tracking& tracking);

// F10 is no; any other key or a click is yes. `show` lights up what the question is about.
[[nodiscard]] bool Confirm(TraceEditor& editor, std::string_view question,
                           const Follower& show = {});

void DrawMarker(Kernel& kernel, Point at);
void DrawRubberLine(Kernel& kernel, std::span<const Point> path);

}  // namespace etchwork::editing::traces
