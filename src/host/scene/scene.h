// The scene: the database as the view shows it, from the bottom up.
#pragma once

#include <optional>

#include "host/board/database.h"
#include "host/screen/shape.h"

namespace etchwork::host {

// What the parameters say about the contents of the scene.
struct SceneSettings {
  std::optional<SymbolId> lone_symbol;  // Shown in place of the current page.
  bool connections = false;
  int net_display_set = kNetShown;  // Any other set also lights up the traces of its nets.
  NetId marked_net;                 // Its nodes get markers.
};

void SceneShapes(const Database& database, const SceneSettings& settings, const DrawingStyle& style,
                 const ShapeSink& sink);

}  // namespace etchwork::host
