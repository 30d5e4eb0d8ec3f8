// The menu of reports, whose lists KALFERN makes before it starts the asking program again.
#pragma once

#include "modules/frame.h"

namespace etchwork::library {

inline constexpr int kReportMenu = 1;

// Once at the start: lists show all names, unless the user has chosen otherwise.
void SelectDefaultPrefixChoice(MenuCalls& kernel);

// Returns only for an item that is not one of the five lists.
void RequestUsageReport(Frame& frame, int item);

// The reports on a single symbol or net. They return when the user names none.
inline constexpr MenuItem kSymbolReportItem{kReportMenu, 7};
inline constexpr MenuItem kNetReportItem{kReportMenu, 6};
void RequestSymbolReport(Frame& frame);
void RequestNetReport(Frame& frame);

}  // namespace etchwork::library
