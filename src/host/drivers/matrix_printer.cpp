/*
 * Builds the printer's byte stream for one page: reset, page length, header, then the view in
 * bands of eight pixel rows, and a form feed. `inked` must hold a value for each pixel of the
 * view, and the bands need a view height that is a multiple of eight.
 */
#include "host/drivers/matrix_printer.h"

#include "host/screen/view.h"

namespace etchwork::host {
namespace {

constexpr std::string_view kReset = "\033@";
constexpr std::string_view kSetPageLength = "\033C";
constexpr std::string_view kPlotterGraphics = "\033*\005";
// That is 8/72 inch, the height of eight dots, so the bands join without a gap.
constexpr std::string_view kNextBand = "\r\033J\030";  // Feeds 24/216 inch.
constexpr char kFormFeed = '\f';

constexpr int kLongestPage = 127;
constexpr int kPins = 8;

// A byte a column, the top row in its highest bit, as far as the last column with ink.
std::string BandColumns(const std::vector<bool>& inked, int top) {
  std::string columns(kViewSize.x, '\0');
  for (int pin = 0; pin < kPins; ++pin) {
    for (int x = 0; x < kViewSize.x; ++x) {
      if (inked[(top + pin) * kViewSize.x + x]) columns[x] |= static_cast<char>(0x80 >> pin);
    }
  }
  // In a blank band nothing is found, and npos + 1 wraps to 0, which leaves an empty string.
  columns.resize(columns.find_last_not_of('\0') + 1);
  return columns;
}

}  // namespace

std::string HardCopy(std::string_view header, int lines_per_page, const std::vector<bool>& inked) {
  std::string page(kReset);
  if (lines_per_page >= 1 && lines_per_page <= kLongestPage) {
    page += kSetPageLength;
    page += static_cast<char>(lines_per_page);
  }
  page += header;

  for (int top = 0; top < kViewSize.y; top += kPins) {
    const std::string columns = BandColumns(inked, top);
    if (!columns.empty()) {
      page += kPlotterGraphics;
      // The column count goes low byte first: 640 is sent as 128 and 2.
      page += {static_cast<char>(columns.size()), static_cast<char>(columns.size() >> 8)};
      page += columns;
    }
    page += kNextBand;
  }
  return page + kFormFeed;
}

}  // namespace etchwork::host
