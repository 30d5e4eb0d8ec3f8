// Pages. The board is page 1; some programs keep a job on a page of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kernel/binding.h"

namespace etchwork {

inline constexpr PageId kBoardPage{1};
inline constexpr PageId kCheckPage{252};    // "@CHECK"
inline constexpr PageId kPenPlotPage{253};  // "PLOTJOB"
inline constexpr PageId kDevicePage{254};   // "*CRF"
inline constexpr PageId kArtworkPage{255};  // "LOMPAR"

// The name of page 1 while the board has none.
inline constexpr std::string_view kUnnamedBoard = "BACKUP";

struct Page {
  PageId id;
  std::string name;
  int flags = 0;
  Point view_centre;
  int view_zoom = 0;

  bool operator==(const Page&) const = default;
};

struct CurrentPage {
  PageId id;
  PageId previous;
  bool exists = false;
};

class PageCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  bool CreatePage(PageId page, std::string_view name);  // Does not select it.
  bool RenamePage(PageId page, std::string_view name);
  bool SetPageFlags(PageId page, FlagChange change);
  bool SetPageView(PageId page, Point centre, int zoom);

  // Fails for a missing page, but a missing page 1 becomes current all the same.
  bool SelectPage(PageId page);
  CurrentPage GetCurrentPage();
  std::optional<Page> GetPageName(PageId page);
  std::optional<PageId> FindPage(std::string_view name);
};

}  // namespace etchwork
