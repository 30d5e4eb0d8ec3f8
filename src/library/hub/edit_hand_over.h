// Making a symbol fit for the symbol editor, and handing it over.
#pragma once

#include "library/hub/hub.h"

namespace etchwork::library::hub {

inline constexpr std::string_view kSymbolEditor = "SIRMAK";

struct EditRequest {
  bool is_new = false;
  bool millimetres = false;
  bool from_display = false;  // The display then comes up again after the edit.
};

// Returns only when the user declines or room runs out, with the symbol's contents as they were.
void OfferEdit(Hub& hub, SymbolId symbol, const EditRequest& request);

}  // namespace etchwork::library::hub
