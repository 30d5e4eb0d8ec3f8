/*
 * Plays a Gerber text block by block, as a plotter would, and collects the flashes and draws it
 * exposes. ReadFilm splits the text at white space and hands each block to a Photoplotter, which
 * keeps the format, the apertures, the chosen aperture and the head position between blocks. A
 * refused block becomes a complaint and reading goes on, so one film can show several faults.
 */
#include "support/gerber_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>

namespace etchwork::gerber {
namespace {

// Whether the whole block has that form. The form must end in "%n".
template <typename... Fields>
bool Scan(const std::string& block, const char* form, Fields*... fields) {
  // sscanf stores the length only if everything before %n has matched, so it stays 0 after an
  // early stop. "D10*" gives 4 and passes; "D10*X" also gives 4, but has 5 characters and fails.
  int length = 0;
  std::sscanf(block.c_str(), form, fields..., &length);
  return length > 0 && length == std::ssize(block);
}

class Photoplotter {
 public:
  explicit Photoplotter(Film& film) : film_(film) {}

  bool ended() const { return ended_; }

  // False for a block that is unknown or out of place.
  bool Take(const std::string& block) {
    if (ended_) return false;
    if (block == "%FSLAX23Y23*%") return has_format_ = true;
    if (block == "%MOIN*%") return has_unit_ = true;
    if (block == "M02*") return ended_ = true;
    if (block == "G01*") return true;
    // Operate, Select and Define change nothing unless their whole form matches, so they can be
    // tried in turn.
    return has_format_ && has_unit_ && (Operate(block) || Select(block) || Define(block));
  }

 private:
  struct Aperture {
    int size = 0;
    bool square = false;
  };

  bool Define(const std::string& block) {
    int code = 0;
    double width = 0;
    double height = 0;
    const bool round = Scan(block, "%%ADD%dC,%lf*%%%n", &code, &width);
    const bool square = Scan(block, "%%ADD%dR,%lfX%lf*%%%n", &code, &width, &height);
    if (!(round || (square && width == height)) || code < 10) return false;
    // Sizes come in inches, while coordinates with three decimals are already mils: 0.062 becomes
    // 62. A code that is defined twice is refused by the insert.
    return apertures_.insert({code, {static_cast<int>(std::lround(width * 1000)), square}}).second;
  }

  bool Select(const std::string& block) {
    int code = 0;
    // The check comes first, since operator[] would add an aperture for an unknown code.
    if (!Scan(block, "D%d*%n", &code) || !apertures_.contains(code)) return false;
    aperture_ = apertures_[code];
    return true;
  }

  bool Operate(const std::string& block) {
    enum { kDraw = 1, kMove, kFlash };
    int x = 0;
    int y = 0;
    int operation = 0;
    if (!Scan(block, "X%dY%dD%d*%n", &x, &y, &operation)) return false;

    if (operation == kFlash && aperture_) {
      film_.flashes.push_back({x, y, aperture_->size, aperture_->square});
    } else if (operation == kDraw && aperture_ && !aperture_->square && head_) {
      // A draw needs a round aperture and a known start, so the first operation cannot be a draw.
      film_.draws.push_back({head_->first, head_->second, x, y, aperture_->size});
    } else if (operation != kMove) {
      return false;
    }
    // Flashes and draws move the head too: the next draw starts here. A refused operation leaves
    // it where it was.
    head_ = {x, y};
    return true;
  }

  Film& film_;
  bool has_format_ = false;
  bool has_unit_ = false;
  bool ended_ = false;
  std::map<int, Aperture> apertures_;
  std::optional<Aperture> aperture_;
  std::optional<std::pair<int, int>> head_;
};

// Sizes are full widths, hence the doubled distance. A flash of size 62 at 0,0 covers 31,31 if it
// is square, but not if it is round.
bool Covers(const Flash& flash, double x, double y) {
  const double dx = std::abs(x - flash.x);
  const double dy = std::abs(y - flash.y);
  return 2 * (flash.square ? std::max(dx, dy) : std::hypot(dx, dy)) <= flash.size;
}

// Measures to the nearest point of the segment, which gives the line round ends. For a draw of no
// length the divisor is 1 instead of 0, and the result is a disc around its start.
bool Covers(const Draw& draw, double x, double y) {
  const double dx = draw.x2 - draw.x1;
  const double dy = draw.y2 - draw.y1;
  const double along = ((x - draw.x1) * dx + (y - draw.y1) * dy) / std::max(dx * dx + dy * dy, 1.0);
  const double share = std::clamp(along, 0.0, 1.0);
  return 2 * std::hypot(x - draw.x1 - share * dx, y - draw.y1 - share * dy) <= draw.width;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Flash& flash) {
  return stream << (flash.square ? "square " : "round ") << flash.size << " at " << flash.x << ','
                << flash.y;
}

std::ostream& operator<<(std::ostream& stream, const Draw& draw) {
  return stream << draw.width << " wide from " << draw.x1 << ',' << draw.y1 << " to " << draw.x2
                << ',' << draw.y2;
}

bool Film::IsExposedAt(double x, double y) const {
  const auto covers = [&](const auto& item) { return Covers(item, x, y); };
  return std::ranges::any_of(flashes, covers) || std::ranges::any_of(draws, covers);
}

Film ReadFilm(const std::string& text) {
  Film film;
  Photoplotter plotter(film);
  std::istringstream blocks(text);
  for (std::string block; blocks >> block;) {
    if (!plotter.Take(block)) film.complaints.push_back("cannot take " + block);
  }
  if (!plotter.ended()) film.complaints.push_back("no end of file");
  return film;
}

}  // namespace etchwork::gerber
