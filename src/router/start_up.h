// From an empty router to one that knows the board and waits for a command.
#pragma once

#include "router/router.h"

namespace etchwork::router {

[[nodiscard]] Failure StartUp(Router& router, FileSystem& files);

}  // namespace etchwork::router
