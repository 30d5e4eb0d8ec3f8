// The artwork file, ".ART": records of twenty items, each a type, a word and two reals. A header of
// four items is followed by the drawing, and then, each from a fresh record, by the lists of the
// flashes, the lines and the holes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "postprocess/gerber_input/artwork.h"
#include "postprocess/gerber_input/gerber_parser.h"

namespace etchwork::postprocess {

inline constexpr char kArtworkExtension[] = ".ART";

// What reading gives for a file that is cut short or is no artwork.
inline constexpr Error kWrongFormat = Error::kPastEnd;

// The whole file is checked: every item of the drawing has its aperture.
Result<Artwork> ReadArtwork(FileSystem& files, std::string_view path);

enum class ListKind { kFlashes, kLines, kHoles };

// Writes one list over its old place, in the file that the artwork was read from.
Result<void> UpdateList(FileSystem& files, std::string_view path, const Artwork& artwork,
                        ListKind kind);

// Writes an artwork while its Gerber data come in. The header stays zero until Finish has written
// all else, so that an unfinished file is of the wrong format.
class ArtworkWriter {
 public:
  ArtworkWriter(File file, ApertureLists apertures);

  Result<void> Add(const GerberStroke& stroke);
  Result<void> Finish();

  int records_stored() const { return records_stored_; }

 private:
  Result<void> StoreFullRecords();
  int AppendList(ListKind kind, const ApertureLists& used);

  File file_;
  ApertureLists apertures_;
  std::string unstored_;
  int records_stored_ = 0;
  std::optional<FilmBox> box_;
  std::optional<FilmPoint> pending_move_;  // Only written when a draw starts there.
};

}  // namespace etchwork::postprocess
