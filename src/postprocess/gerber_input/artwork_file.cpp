/*
 * Reads, writes and patches the artwork file as a row of 11-byte items in 220-byte records,
 * numbered from 1. ArtworkWriter stores the drawing while strokes come in; Finish then adds the
 * lists and, last, the header that tells where they start. ArtworkReader takes the header, then
 * the lists, and goes back for the drawing, whose D-codes it looks up in them. UpdateList writes
 * over one list in place, which fits as long as its number of entries is unchanged.
 */
#include "postprocess/gerber_input/artwork_file.h"

#include <utility>

#include "platform/packing.h"

namespace etchwork::postprocess {
namespace {

// One byte of type, a word of two bytes and two reals of four, at the offsets that Unpacked uses.
constexpr int kItemLength = 11;
constexpr int kRecordLength = 20 * kItemLength;

// The file holds these values, so renumbering them makes existing files unreadable. None is 0, the
// type of the empty item that Next gives after a failed read.
enum class ItemType : unsigned char {
  kLeastCorner = 1,
  kGreatestCorner = 2,
  kApertureRecords = 3,
  kHoleRecord = 4,
  kFlash = 5,
  kMove = 6,
  kDraw = 7,
  kEndOfDrawing = 9,
  kRoundAperture = 10,
  kSquareAperture = 11,
  kEndOfFlashes = 19,
  kLineAperture = 20,
  kEndOfLines = 29,
  kHole = 30,
  kEndOfHoles = 39,
  kEndOfFile = 99,
};

// In a list, `number` is the size, `x` the D-code and `y` the use count or the hole category.
struct ArtworkItem {
  ItemType type{};
  int number = 0;
  double x = 0;
  double y = 0;
};

// Every value is far inside the range of a real: the parser limits the coordinates.
std::string Packed(ItemType type, int number = 0, double x = 0, double y = 0) {
  return static_cast<char>(type) + PackWord(number) + *PackReal(x) + *PackReal(y);
}

ArtworkItem Unpacked(std::string_view bytes) {
  constexpr int kNumberOffset = 1;
  constexpr int kXOffset = 3;
  constexpr int kYOffset = 7;
  return {static_cast<ItemType>(bytes.front()), UnpackWord(bytes, kNumberOffset),
          UnpackReal(bytes, kXOffset), UnpackReal(bytes, kYOffset)};
}

void FillUpRecord(std::string& bytes) {
  // The outer remainder leaves full records as they are: 44 bytes get 176 blanks, 220 get none.
  bytes.append((kRecordLength - bytes.size() % kRecordLength) % kRecordLength, ' ');
}

std::string PackedHeader(const FilmBox& box, const ListRecords& records) {
  return Packed(ItemType::kLeastCorner, 0, box.least.x, box.least.y) +
         Packed(ItemType::kGreatestCorner, 0, box.greatest.x, box.greatest.y) +
         Packed(ItemType::kApertureRecords, 0, records.flashes, records.lines) +
         Packed(ItemType::kHoleRecord, 0, records.holes);
}

// In whole records.
std::string PackedList(ListKind kind, const ApertureLists& lists) {
  using enum ItemType;
  std::string bytes;
  switch (kind) {
    case ListKind::kFlashes:
      for (const Aperture& flash : lists.flashes.entries()) {
        bytes += Packed(flash.square ? kSquareAperture : kRoundAperture, flash.size, flash.d_code,
                        flash.uses);
      }
      bytes += Packed(kEndOfFlashes);
      break;
    case ListKind::kLines:
      for (const Aperture& line : lists.lines.entries()) {
        bytes += Packed(kLineAperture, line.size, line.d_code, line.uses);
      }
      bytes += Packed(kEndOfLines);
      break;
    case ListKind::kHoles:
      // One hole for each flash, in the order of the flashes, because ReadHoles pairs them up by
      // place alone.
      for (const Aperture& flash : lists.flashes.entries()) {
        bytes += Packed(kHole, flash.hole, flash.hole_code, flash.hole_category);
      }
      bytes += Packed(kEndOfHoles) + Packed(kEndOfFile);
      break;
  }
  FillUpRecord(bytes);
  return bytes;
}

constexpr bool IsSize(int mils) { return mils >= 0 && mils <= kUndefinedSize; }

// Beyond the end of the file, and after a failure, it gives items of no type, which end every list.
class ArtworkReader {
 public:
  explicit ArtworkReader(File file) : file_(std::move(file)) {}

  Result<Artwork> Read();

 private:
  void GoTo(int record);
  ArtworkItem Next();

  bool ReadHeader();
  bool ReadArtworkLists();
  bool ReadApertures(ApertureList& list, ItemType round, ItemType square, ItemType end);
  bool ReadHoles();
  bool ReadDrawing();

  File file_;
  int next_record_ = 1;
  std::string record_;
  std::size_t offset_ = 0;
  // The answer when the contents are wrong; Next replaces it when a record cannot be got.
  Error error_ = kWrongFormat;
  Artwork artwork_;
};

Result<Artwork> ArtworkReader::Read() {
  // The lists come before the drawing because ReadDrawing needs them. The second ReadHeader is
  // there for its place: the drawing starts right behind the header's four items, in the same
  // record.
  if (!ReadHeader() || !ReadArtworkLists() || !ReadHeader() || !ReadDrawing()) return error_;
  return std::move(artwork_);
}

void ArtworkReader::GoTo(int record) {
  next_record_ = record;
  // Counts the record at hand as used up, so that the following Next fetches the wanted one.
  offset_ = record_.size();
}

ArtworkItem ArtworkReader::Next() {
  // True after twenty items, after GoTo and at the start. A failed fetch leaves it true, so no
  // stale item is given out.
  if (offset_ == record_.size()) {
    auto record = file_.GetRecord(next_record_++, kRecordLength);
    if (!record) {
      error_ = record.error();
      return {};
    }
    record_ = *std::move(record);
    offset_ = 0;
  }
  return Unpacked(std::string_view(record_).substr(std::exchange(offset_, offset_ + kItemLength)));
}

bool ArtworkReader::ReadHeader() {
  GoTo(1);
  const ArtworkItem least = Next();
  const ArtworkItem greatest = Next();
  const ArtworkItem apertures = Next();
  const ArtworkItem holes = Next();
  artwork_.box = {{least.x, least.y}, {greatest.x, greatest.y}};
  artwork_.records = {Truncate(apertures.x), Truncate(apertures.y), Truncate(holes.x)};

  const ListRecords& records = artwork_.records;
  // Record numbers of zero, as in the header that the writer puts down first, are turned down
  // here.
  return records.flashes > 0 && records.lines > 0 && records.holes > 0 &&
         artwork_.box.Width() >= 0 && artwork_.box.Height() >= 0;
}

bool ArtworkReader::ReadArtworkLists() {
  using enum ItemType;
  ApertureLists& lists = artwork_.apertures;
  GoTo(artwork_.records.flashes);
  if (!ReadApertures(lists.flashes, kRoundAperture, kSquareAperture, kEndOfFlashes)) return false;
  GoTo(artwork_.records.lines);
  if (!ReadApertures(lists.lines, kLineAperture, kLineAperture, kEndOfLines)) return false;
  GoTo(artwork_.records.holes);
  return ReadHoles();
}

bool ArtworkReader::ReadApertures(ApertureList& list, ItemType round, ItemType square,
                                  ItemType end) {
  for (ArtworkItem item = Next(); item.type != end; item = Next()) {
    if ((item.type != round && item.type != square) || !IsSize(item.number)) return false;
    // For lines, round and square are the same type, so the square flag comes out false.
    list.Add({Truncate(item.x), item.number, item.type != round, Truncate(item.y)});
  }
  return true;
}

bool ArtworkReader::ReadHoles() {
  for (Aperture& flash : artwork_.apertures.flashes.entries()) {
    const ArtworkItem item = Next();
    const bool has_category = item.y >= 0 && item.y <= kLastHoleCategory;
    if (item.type != ItemType::kHole || !IsSize(item.number) || !has_category) return false;
    flash.hole = item.number;
    flash.hole_code = Truncate(item.x);
    flash.hole_category = Truncate(item.y);
  }
  return Next().type == ItemType::kEndOfHoles;
}

bool ArtworkReader::ReadDrawing() {
  const ApertureLists& lists = artwork_.apertures;
  for (ArtworkItem item = Next(); item.type != ItemType::kEndOfDrawing; item = Next()) {
    Stroke stroke = Stroke::kMove;
    std::optional<int> aperture;
    if (item.type == ItemType::kMove) {
      // A move has no aperture, and the 0 only marks the item as valid. A type not named here
      // leaves this empty and fails the whole file.
      aperture = 0;
    } else if (item.type == ItemType::kDraw) {
      stroke = Stroke::kDraw;
      aperture = lists.lines.Find(item.number);
    } else if (item.type == ItemType::kFlash) {
      stroke = Stroke::kFlash;
      aperture = lists.flashes.Find(item.number);
    }
    if (!aperture) return false;
    artwork_.drawing.push_back({stroke, *aperture, {item.x, item.y}});
  }
  return true;
}

}  // namespace

Result<Artwork> ReadArtwork(FileSystem& files, std::string_view path) {
  auto file = files.OpenRead(path);
  if (!file) return file.error();
  return ArtworkReader(*std::move(file)).Read();
}

Result<void> UpdateList(FileSystem& files, std::string_view path, const Artwork& artwork,
                        ListKind kind) {
  auto file = files.OpenUpdate(path);
  if (!file) return file.error();

  // In the order of ListKind, whose value is the index. A list at record 3 starts at byte 440.
  const int starts[] = {artwork.records.flashes, artwork.records.lines, artwork.records.holes};
  const std::int64_t record = starts[static_cast<int>(kind)];
  if (auto found = file->Seek((record - 1) * kRecordLength); !found) return found;
  if (auto written = file->Write(PackedList(kind, artwork.apertures)); !written) return written;
  return file->Close();
}

// The zero header takes up the first four items, so that the drawing falls into its final place
// and Finish can write over just those 44 bytes.
ArtworkWriter::ArtworkWriter(File file, ApertureLists apertures)
    : file_(std::move(file)), apertures_(std::move(apertures)), unstored_(PackedHeader({}, {})) {}

// Widens the box by each point, moves included, and queues the items that the stroke needs. Moves
// are held back: a move to A, a move to B and a draw to C store only the move to B and the draw. A
// draw that goes on from the one before stores no move.
Result<void> ArtworkWriter::Add(const GerberStroke& stroke) {
  const FilmPoint at = stroke.at;
  box_ = box_ ? box_->Joined(at) : FilmBox{at, at};

  if (stroke.stroke == Stroke::kDraw) {
    if (const auto from = std::exchange(pending_move_, std::nullopt)) {
      unstored_ += Packed(ItemType::kMove, 0, from->x, from->y);
    }
    unstored_ += Packed(ItemType::kDraw, stroke.d_code, at.x, at.y);
    apertures_.lines.Use(stroke.d_code);
  } else {
    pending_move_ = at;  // A flash moves the head too.
  }

  if (stroke.stroke == Stroke::kFlash) {
    unstored_ += Packed(ItemType::kFlash, stroke.d_code, at.x, at.y);
    apertures_.flashes.Use(stroke.d_code);
  }
  return StoreFullRecords();
}

Result<void> ArtworkWriter::Finish() {
  unstored_ += Packed(ItemType::kEndOfDrawing);
  FillUpRecord(unstored_);

  const ApertureLists used{apertures_.flashes.UsedOnes(), apertures_.lines.UsedOnes()};
  // Braces run the calls from left to right, so the flashes, the lines and the holes are appended
  // in that order.
  const ListRecords records{AppendList(ListKind::kFlashes, used),
                            AppendList(ListKind::kLines, used), AppendList(ListKind::kHoles, used)};
  if (auto stored = StoreFullRecords(); !stored) return stored;

  if (auto found = file_.Seek(0); !found) return found;
  const std::string header = PackedHeader(box_.value_or(FilmBox{}), records);
  if (auto written = file_.Write(header); !written) return written;
  return file_.Close();
}

// Of 25 waiting items, 275 bytes, one record is written and 55 bytes stay for later. The bytes are
// dropped and counted even when the write fails, so a caller has to stop at the first error.
Result<void> ArtworkWriter::StoreFullRecords() {
  const std::size_t count = unstored_.size() / kRecordLength;
  if (count == 0) return {};

  const auto written = file_.Write(std::string_view(unstored_).substr(0, count * kRecordLength));
  unstored_.erase(0, count * kRecordLength);
  records_stored_ += static_cast<int>(count);
  return written;
}

// Gives the record at which the list begins.
int ArtworkWriter::AppendList(ListKind kind, const ApertureLists& used) {
  // Right only while whole records are waiting, which the filling up in Finish and PackedList sees
  // to. With 12 records stored and 440 bytes waiting, the list begins at record 15.
  const int record = records_stored_ + static_cast<int>(unstored_.size() / kRecordLength) + 1;
  unstored_ += PackedList(kind, used);
  return record;
}

}  // namespace etchwork::postprocess
