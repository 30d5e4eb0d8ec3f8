// The cells of the menus in which the router shows its state: the counters of the status menu, the
// layer direction and the track widths.
#pragma once

#include <string>
#include <string_view>

#include "kernel/kernel.h"
#include "router/field/routing_field.h"
#include "router/tables/tables.h"

namespace etchwork::router {

void InitPanel(Kernel& kernel);
void RefreshPanel(Kernel& kernel, const Tables& tables);

void ToggleLayerDirection(Kernel& kernel, RoutingField& field);

// In mils: the selected width of one of the two width menus.
int MenuTrackWidth(Kernel& kernel, int menu);

// With the blanks before it that put it in the middle of ten characters.
std::string CenterInCell(std::string_view text);

}  // namespace etchwork::router
