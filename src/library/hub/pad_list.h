// The pads of a symbol on the text screen.
#pragma once

#include <optional>
#include <string_view>

#include "library/hub/hub.h"
#include "library/hub/pad_table.h"

namespace etchwork::library::hub {

// Leaves the text screen on. Nothing when the user cancels.
std::optional<PadTable> AskListUnits(Hub& hub, std::string_view subject);

void ShowPadList(Hub& hub, const Symbol& symbol);

}  // namespace etchwork::library::hub
