// The commands that work on one net: that of the pin under the cursor, if it is selected.
#pragma once

#include "router/router.h"

namespace etchwork::router {

void RoutePickedNet(Router& router, Point cursor);
void ReRoutePickedNet(Router& router, Point cursor);
void UnroutePickedNet(Router& router, Point cursor);
void ReduceViasPicked(Router& router, Point cursor);
void SmoothPickedNet(Router& router, Point cursor);

}  // namespace etchwork::router
