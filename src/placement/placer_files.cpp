/*
 * Turns the setup and the hand-over data into fixed-length bytes and back. Each Pack function has
 * a reader that takes the same fields in the same order, so the two must be changed together.
 * Lists and names always fill all their slots, which keeps the total length constant and lets it
 * identify the file. Reading runs to the end even after a bad field, and only then does the result
 * of the soundness checks decide whether anything is returned.
 */
#include "placement/placer_files.h"

#include "platform/packing.h"

namespace etchwork::placement {
namespace {

// These lengths follow from the field sizes and the limits on lines, zones, prefixes and names.
// Changing any of those makes existing files unreadable and needs new numbers here.
constexpr std::size_t kSetupLength = 6406;
// The 140 bytes between the two lengths are four records of 35: six words, a flag byte and two
// names of 11 bytes.
constexpr std::size_t kOlderSetupLength = 6266;  // Without the automatic grids.
constexpr std::size_t kHandOverLength = 25658;

// The flag byte of an automatic grid.
constexpr PerAxis<int> kByClearanceBit{0x01, 0x02};
// Each pair gives the bit for X and then for Y. A vertical grid whose X is by clearance and whose
// Y takes its origin from the setup has 0x40 + 0x01 + 0x08 = 0x49.
constexpr PerAxis<int> kOriginAsSetupBit{0x04, 0x08};
constexpr PerAxis<int> kArrangementAsSetupBit{0x10, 0x20};
constexpr int kVerticalBit = 0x40;

// The three numbers of an automatic grid in the order of the file, each for X and then for Y.
constexpr std::array kAutoGridNumbers{&AutoGridAxis::pitch, &AutoGridAxis::arrangement,
                                      &AutoGridAxis::origin};

// Each table of the grid setup has an entry for a grid and one for a snap mode side by side.
static_assert(kSnapModeCount == kGridCount);

// Takes the fields of a file one after another, and remembers whether all of them were sound.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

  bool sound() const { return sound_; }

  int Byte() { return UnpackWord(Take(1)); }
  int Number() { return UnpackWord(Take(sizeof(Word))); }

  // A number out of range marks the file unsound but is still clamped, because callers go on to
  // use it as a size before anyone asks sound().
  int NumberIn(int least, int greatest) {
    const int number = Number();
    if (number < least || number > greatest) sound_ = false;
    return std::clamp(number, least, greatest);
  }

  // Takes longest + 1 bytes whatever the name's length, so the next field starts in the right
  // place. The name ends at the first zero byte, and a field without one makes the file unsound.
  std::string Name(int longest) {
    const std::string_view field = Take(longest + 1);
    const std::size_t end = field.find('\0');
    if (end == std::string_view::npos) sound_ = false;
    return std::string(field.substr(0, end));
  }

 private:
  // Near the end the field may be shorter than asked for. Removing only its actual size keeps
  // remove_prefix within the view.
  std::string_view Take(std::size_t length) {
    const std::string_view field = rest_.substr(0, length);
    rest_.remove_prefix(field.size());
    return field;
  }

  std::string_view rest_;
  bool sound_ = true;
};

// Shorter names are filled up with zero bytes and longer ones cut. With a limit of 8, "U*" becomes
// two characters and seven zero bytes.
std::string PackName(std::string name, int longest) {
  name.resize(longest);
  return name + '\0';
}

std::string PackLines(LineList lines) {
  // The count must be written before the list is stretched to its full number of slots, or the
  // reader could not tell real lines from filler.
  std::string bytes = PackWord(static_cast<int>(lines.size()));
  lines.resize(kMostLines);
  for (const int line : lines) bytes += PackWord(line);
  return bytes;
}

LineList ReadLines(FieldReader& file) {
  const int count = file.NumberIn(0, kMostLines);
  LineList lines(kMostLines);
  // The unused slots are read as well, since they stand in the file. Stopping at the count would
  // shift all later fields.
  for (int& line : lines) line = file.Number();
  lines.resize(count);
  return lines;
}

// Writes the X lines of all grids before the Y lines of any. Both file formats contain this part,
// so a change here alters both.
std::string PackGridSetup(const GridSetup& setup) {
  std::string bytes;
  for (const Axis axis : kAxes) {
    for (const Grid& grid : setup.grids) bytes += PackLines(grid.lines[axis]);
  }
  // One loop serves both tables, although snap steps belong to snap modes. The assertion above on
  // equal counts allows this.
  for (int index = 0; index < kGridCount; ++index) {
    bytes += PackWord(setup.grids[index].rotation_enabled) + PackWord(setup.snap_steps[index]);
  }
  for (const int clearance : setup.clearance) bytes += PackWord(clearance);
  return bytes + PackWord(setup.snap_mode);
}

// Fills a setup given by reference, so the same code serves the hand-over's GridSetup and the base
// part of a PlacerSetup.
void ReadGridSetup(FieldReader& file, GridSetup& setup) {
  for (const Axis axis : kAxes) {
    for (Grid& grid : setup.grids) grid.lines[axis] = ReadLines(file);
  }
  for (int index = 0; index < kGridCount; ++index) {
    setup.grids[index].rotation_enabled = file.Number() != 0;
    // A step of 0 or less makes the whole file unsound.
    setup.snap_steps[index] = file.NumberIn(1, kLargestSnapStep);
  }
  for (int& clearance : setup.clearance) clearance = file.Number();
  setup.snap_mode = file.NumberIn(0, kSnapModeCount - 1);
}

// The parameter is a copy, so stretching it to kMostZones leaves the caller's list alone. Each
// zone takes four words: the least corner, then the greatest.
std::string PackZones(std::vector<Box> zones) {
  std::string bytes = PackWord(static_cast<int>(zones.size()));
  zones.resize(kMostZones);
  for (const Box& zone : zones) {
    for (const Point corner : {zone.least, zone.greatest}) {
      bytes += PackWord(corner.x) + PackWord(corner.y);
    }
  }
  return bytes;
}

std::vector<Box> ReadZones(FieldReader& file) {
  const int count = file.NumberIn(0, kMostZones);
  std::vector<Box> zones(kMostZones);
  for (Box& zone : zones) {
    // Braces guarantee evaluation from left to right, so x is read before y. Parentheses of a
    // function call would not promise that order.
    const Point corner{file.Number(), file.Number()};
    zone = Box::Spanning(corner, {file.Number(), file.Number()});
  }
  zones.resize(count);
  return zones;
}

std::string PackPrefixes(const PrefixSlots& slots) {
  std::string bytes;
  for (const std::string& prefix : slots) bytes += PackName(prefix, kLongestPrefix);
  return bytes;
}

void ReadPrefixes(FieldReader& file, PrefixSlots& slots) {
  for (std::string& prefix : slots) prefix = file.Name(kLongestPrefix);
}

std::string PackAutoGrid(const AutoGridRecord& record) {
  std::string bytes;
  // Goes by number first and by axis second: both pitches, both arrangements, both origins.
  for (const auto number : kAutoGridNumbers) {
    for (const AutoGridAxis& settings : record.axes) bytes += PackWord(settings.*number);
  }

  int flags = record.vertical ? kVerticalBit : 0;
  for (const Axis axis : kAxes) {
    if (record.axes[axis].by_clearance) flags |= kByClearanceBit[axis];
    if (record.axes[axis].origin_as_setup) flags |= kOriginAsSetupBit[axis];
    if (record.axes[axis].arrangement_as_setup) flags |= kArrangementAsSetupBit[axis];
  }
  // The cast makes the flags a single byte. The highest possible value is 0x7F.
  return bytes + static_cast<char>(flags) + PackName(record.component_name, kLongestReferenceName) +
         PackName(record.symbol_name, kLongestReferenceName);
}

AutoGridRecord ReadAutoGrid(FieldReader& file) {
  AutoGridRecord record;
  for (const auto number : kAutoGridNumbers) {
    for (AutoGridAxis& settings : record.axes) settings.*number = file.Number();
  }

  const int flags = file.Byte();
  record.vertical = flags & kVerticalBit;
  for (const Axis axis : kAxes) {
    AutoGridAxis& settings = record.axes[axis];
    settings.by_clearance = flags & kByClearanceBit[axis];
    settings.origin_as_setup = flags & kOriginAsSetupBit[axis];
    settings.arrangement_as_setup = flags & kArrangementAsSetupBit[axis];
    // Without clearance the arrangement counts columns or rows, and 0 of them is raised to 1. As a
    // clearance, 0 is kept.
    if (!settings.by_clearance && settings.arrangement == 0) settings.arrangement = 1;
  }

  record.component_name = file.Name(kLongestReferenceName);
  record.symbol_name = file.Name(kLongestReferenceName);
  return record;
}

}  // namespace

// The automatic grids come last, so the older, shorter format is simply this one without its end.
std::string PackSetup(const PlacerSetup& setup) {
  std::string bytes = PackGridSetup(setup);
  for (const auto& pitch : setup.grid_pitch) bytes += PackWord(pitch[kX]) + PackWord(pitch[kY]);
  for (const PrefixSlots& slots : setup.grid_prefixes) bytes += PackPrefixes(slots);
  for (const PrefixSlots& slots : setup.orientation_prefixes) bytes += PackPrefixes(slots);
  bytes += PackZones(setup.zones);
  for (const AutoGridRecord& record : setup.auto_grids) bytes += PackAutoGrid(record);
  return bytes;
}

std::optional<PlacerSetup> UnpackSetup(std::string_view bytes) {
  if (bytes.size() != kSetupLength && bytes.size() != kOlderSetupLength) return {};

  FieldReader file(bytes);
  PlacerSetup setup;
  ReadGridSetup(file, setup);
  for (auto& pitch : setup.grid_pitch) pitch = {file.Number(), file.Number()};
  for (PrefixSlots& slots : setup.grid_prefixes) ReadPrefixes(file, slots);
  for (PrefixSlots& slots : setup.orientation_prefixes) ReadPrefixes(file, slots);
  setup.zones = ReadZones(file);

  if (bytes.size() == kOlderSetupLength) {
    // The pitches must have been read by now, because the defaults copy them from
    // setup.grid_pitch.
    DefaultAutoGrids(setup);
  } else {
    for (AutoGridRecord& record : setup.auto_grids) record = ReadAutoGrid(file);
  }
  // One test at the end covers every field, as the reader never forgets a failure.
  if (!file.sound()) return {};
  return setup;
}

// Here the zones stand before the grid setup, while in the setup file they come after it.
std::string PackHandOver(const HandOver& hand_over) {
  std::string bytes;
  for (const int word : hand_over.flags.words()) bytes += PackWord(word);
  return bytes + PackZones(hand_over.zones) + PackGridSetup(hand_over.setup);
}

std::optional<HandOver> UnpackHandOver(std::string_view bytes) {
  if (bytes.size() != kHandOverLength) return {};

  FieldReader file(bytes);
  HandOver hand_over;
  // The table's own words are overwritten in place, so its size decides how many are read.
  for (int& word : hand_over.flags.words()) word = file.Number();
  hand_over.zones = ReadZones(file);
  ReadGridSetup(file, hand_over.setup);
  if (!file.sound()) return {};
  return hand_over;
}

}  // namespace etchwork::placement
