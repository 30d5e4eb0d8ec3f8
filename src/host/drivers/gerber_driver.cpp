/*
 * Turns strokes, flashes and filled boxes into photoplotter blocks. BeginPlot has to come first:
 * it copies the aperture table, settles the D-codes in that copy and writes the definitions that
 * later drawing selects from. Drawing then goes through SelectAperture and WriteOperation, which
 * remember the selected code and the end of the last draw so that repeated selections and needless
 * moves are left out.
 */
#include "host/drivers/gerber_driver.h"

#include <map>
#include <set>
#include <span>
#include <string>

#include "host/drivers/pen_paths.h"

namespace etchwork::host {
namespace {

using enum ApertureColumn;

constexpr std::array kCodeColumns{kLine, kRoundFlash, kSquareFlash};
constexpr int kFirstApertureCode = 10;  // Those below are operations.
constexpr int kWidestPaintingPen = 10;

struct Aperture {
  int size = 0;
  bool square = false;

  bool operator==(const Aperture&) const = default;
};

std::string Definition(int d_code, Aperture aperture) {
  // Adding 1000 and dropping the first digit pads to three decimals: size 50 becomes 1050, then
  // "050", then 0.050 inch.
  const std::string inches = "0." + std::to_string(kMilsPerInch + aperture.size).substr(1);
  const std::string form = aperture.square ? "R," + inches + "X" + inches : "C," + inches;
  return "%ADD" + std::to_string(d_code) + form + "*%";
}

// Also collects the 0 of sizes without a code, which does no harm because the search for a free
// code starts at 10.
std::set<int> CodesIn(const ApertureTable& apertures) {
  std::set<int> codes;
  for (int size = 0; size <= kLargestAperture; ++size) {
    for (const ApertureColumn column : kCodeColumns) codes.insert(*apertures.Get(size, column));
  }
  return codes;
}

// The code is marked as taken too, so the next call gives another: with 10, 11 and 13 taken it
// gives 12, then 14.
int TakeFreeCode(std::set<int>& taken) {
  int d_code = kFirstApertureCode;
  while (!taken.insert(d_code).second) ++d_code;
  return d_code;
}

}  // namespace

void GerberDriver::BeginPlot(int, const ApertureTable& apertures) {
  apertures_ = apertures;
  selected_code_ = 0;
  drawn_to_.reset();

  // Absolute coordinates with two integer and three decimal digits, in inches, so a whole number
  // of mils is written as it is: X1500 is 1.5 inches.
  Write("%FSLAX23Y23*%");
  Write("%MOIN*%");
  DefineApertures();
  Write("G01*");
}

void GerberDriver::EndPlot() {
  Write("M02*");
  drawn_to_.reset();
}

void GerberDriver::Stroke(const Polyline& points, int width) {
  if (!SelectAperture(width == 0 ? SmallestLineWidth() : width, kLine)) return;
  // An aperture change clears the last draw's end, so the selection above has to come before this
  // comparison.
  if (drawn_to_ != points.front()) WriteOperation(points.front(), Operation::kMove);
  for (const Point point : std::span(points).subspan(1)) WriteOperation(point, Operation::kDraw);
}

void GerberDriver::Flash(Point centre, int size, bool square) {
  if (SelectAperture(size, square ? kSquareFlash : kRoundFlash)) {
    WriteOperation(centre, Operation::kFlash);
  }
}

void GerberDriver::FillBox(const Box& box) {
  // A box of 30 by 8 starts at width 8 and steps down until the table has a line aperture that
  // wide.
  int width = std::min({box.Width(), box.Height(), kWidestPaintingPen});
  while (width > 0 && apertures_.Get(width, kLine) == 0) --width;
  if (width == 0) width = SmallestLineWidth();
  Stroke(PaintingPath(box, width), width);
}

// A code that is no aperture's, or that the table gives to two, would spoil the film: it is
// replaced by a free one.
void GerberDriver::DefineApertures() {
  // Holds the codes of the whole table from the start, so a replacement cannot collide with a code
  // that comes up later.
  std::set<int> taken = CodesIn(apertures_);
  std::map<int, Aperture> defined;
  for (int size = 1; size <= kLargestAperture; ++size) {
    for (const ApertureColumn column : kCodeColumns) {
      int d_code = *apertures_.Get(size, column);
      if (d_code == 0) continue;

      const Aperture aperture{size, column == kSquareFlash};
      const auto earlier = defined.find(d_code);
      // A line and a round flash of one size are the same aperture, so they may share a code and
      // one definition.
      if (earlier != defined.end() && earlier->second == aperture) continue;
      if (earlier != defined.end() || d_code < kFirstApertureCode) d_code = TakeFreeCode(taken);

      // Stored back so that SelectAperture finds the code that was really defined.
      apertures_.Set(size, column, d_code);
      defined[d_code] = aperture;
      Write(Definition(d_code, aperture));
    }
  }
}

// 0 when there is no line aperture at all.
int GerberDriver::SmallestLineWidth() const {
  for (int width = 1; width <= kLargestAperture; ++width) {
    if (apertures_.Get(width, kLine) != 0) return width;
  }
  return 0;
}

bool GerberDriver::SelectAperture(int size, ApertureColumn column) {
  const int d_code = apertures_.Get(size, column).value_or(0);
  if (size == 0 || d_code == 0) return false;
  if (d_code != selected_code_) {
    Write("D" + std::to_string(d_code) + "*");
    selected_code_ = d_code;
    drawn_to_.reset();
  }
  return true;
}

void GerberDriver::WriteOperation(Point at, Operation operation) {
  Write("X" + std::to_string(at.x) + "Y" + std::to_string(at.y) + "D0" +
        std::to_string(static_cast<int>(operation)) + "*");
  // Only a draw leaves a point to continue from; after a move or a flash the next stroke writes
  // its own move.
  drawn_to_.reset();
  if (operation == Operation::kDraw) drawn_to_ = at;
}

}  // namespace etchwork::host
