// The commands of the stringer router, by the file that holds them.
#pragma once

#include "editing/stringers/stringer_router.h"

namespace etchwork::editing::stringers {

// stringer_commands.cpp
void RouteNetStringers(StringerRouter& router);
void RoutePadStringer(StringerRouter& router, Point cursor);
void CountStringers(StringerRouter& router);

// item_net.cpp
void ShowItemNet(StringerRouter& router, Point cursor);

// settings.cpp
void ChangeDirectionMode(StringerRouter& router);
void EnterLeastLength(StringerRouter& router);
void EnterGreatestLength(StringerRouter& router);
void EnterClearance(StringerRouter& router);
void ToggleRoutingLayer(StringerRouter& router);
void ToggleEndVia(StringerRouter& router);
void ChooseReferenceNet(StringerRouter& router);
void CloseWidthMenu(StringerRouter& router);
void ChooseWidth(StringerRouter& router, const Event& event);

}  // namespace etchwork::editing::stringers
