// An artwork: what a Gerber file draws, with the apertures that it uses.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "kernel/geometry.h"

namespace etchwork::postprocess {

// In thousandths of the Gerber file's unit: mils, for inch data.
struct FilmPoint {
  double x = 0;
  double y = 0;
};

struct FilmBox {
  FilmPoint least;
  FilmPoint greatest;

  double Width() const { return greatest.x - least.x; }
  double Height() const { return greatest.y - least.y; }
  FilmBox Joined(FilmPoint point) const;

  // Where the point lies when the middle of the box is put on the origin.
  Point Centred(FilmPoint point) const;
};

// The size of a D-code that the aperture table does not have.
inline constexpr int kUndefinedSize = 255;
inline constexpr int kUsualHole = 35;
inline constexpr int kLastHoleCategory = 7;

struct Aperture {
  int d_code = 0;
  int size = kUndefinedSize;
  bool square = false;
  int uses = 0;

  // Of a flash.
  int hole = kUsualHole;
  int hole_code = d_code;
  int hole_category = 0;

  std::string Name() const { return "D" + std::to_string(d_code); }
};

// Of several entries with one D-code, the first counts.
class ApertureList {
 public:
  void Add(const Aperture& aperture);
  std::optional<int> Find(int d_code) const;

  // Counts a use. A D-code that is not listed yet is added, with the undefined size.
  void Use(int d_code);

  // The D-codes must not be changed through it.
  std::span<Aperture> entries() { return entries_; }
  std::span<const Aperture> entries() const { return entries_; }

  ApertureList UsedOnes() const;

 private:
  std::vector<Aperture> entries_;
  std::unordered_map<int, int> index_of_code_;
};

struct ApertureLists {
  ApertureList flashes;
  ApertureList lines;
};

enum class Stroke { kFlash, kMove, kDraw };

struct DrawingItem {
  Stroke stroke;
  int aperture;  // Its index among the flashes or the lines; none for a move.
  FilmPoint at;
};

// Where the lists begin in the file.
struct ListRecords {
  int flashes = 0;
  int lines = 0;
  int holes = 0;
};

struct Artwork {
  FilmBox box;
  ApertureLists apertures;
  std::vector<DrawingItem> drawing;
  ListRecords records;
};

}  // namespace etchwork::postprocess
