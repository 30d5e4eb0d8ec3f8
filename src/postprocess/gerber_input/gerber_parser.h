// Takes Gerber data apart into moves, draws and flashes. It knows plain RS-274-D without signs,
// arcs or aperture definitions, and passes over the header of the suite's own files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "postprocess/gerber_input/artwork.h"

namespace etchwork::postprocess {

struct GerberFormat {
  int whole_digits = 2;
  int decimals = 3;
  bool omits_trailing_zeros = false;  // Else the leading ones.
  double scale = 1;
};

struct GerberStroke {
  Stroke stroke;
  int d_code;
  FilmPoint at;
};

// It is given the data piece by piece; a piece may end anywhere.
class GerberParser {
 public:
  explicit GerberParser(const GerberFormat& format);

  // Uses up `data` as far as the next stroke. Nothing when it runs out, or the data have ended.
  std::optional<GerberStroke> NextStroke(std::string_view& data);

  // Whether the closing "M02" was met.
  bool ended() const { return ended_; }

  // Before a continuation file, which starts with a block of its own.
  void DropUnfinishedBlock() { block_.clear(); }

 private:
  std::optional<Stroke> ReadGerberBlock();
  std::optional<std::string_view> DigitsAfter(char letter) const;
  double Coordinate(std::string_view digits) const;

  GerberFormat format_;
  std::string block_;
  FilmPoint at_;
  int d_code_ = 0;
  bool ended_ = false;

  // For a block without a D-code. At first there is none, so that the numbers of a header are not
  // taken for places.
  std::optional<Stroke> in_force_;
};

}  // namespace etchwork::postprocess
