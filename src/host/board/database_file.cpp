/*
 * Packs a database and the board's slots into one string of bytes, and takes such a string apart
 * again. Saving copies the stores into flat records, which an archive writes; loading has an
 * archive read the records and then inserts them into fresh stores. DescribeBody serves both ways,
 * so the two cannot disagree on the layout. Loading checks the signature, the length and the
 * checksum before it reads a record, and a refusal at a later step discards everything read so
 * far.
 */
#include "host/board/database_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "host/board/database_records.h"
#include "platform/packing.h"

namespace etchwork::host {
namespace {

constexpr std::string_view kSignature = "MARKDB";
constexpr char kIntegrityTag = 'I';
constexpr std::size_t kIntegrityLength = 2;
// 6 + 2 = 8 bytes, so with the 4 of the checksum a file of less than 12 bytes is refused.
constexpr std::size_t kHeadLength = kSignature.size() + kIntegrityLength;
constexpr std::size_t kChecksumLength = 4;
constexpr int kVersion = 1;

// The CRC-32 remainder of each byte value, worked out at compile time. The polynomial is in its
// reflected form, as the low bit leaves first: byte 0x80 is shifted down to 1 in seven steps, and
// the eighth turns it into the polynomial itself.
constexpr std::array<std::uint32_t, 256> kCrcOfByte = [] {
  constexpr std::uint32_t kPolynomial = 0xEDB88320;
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
    table[byte] = crc;
  }
  return table;
}();

// Starts from all ones and inverts the result, as CRC-32 requires. The cast to eight bits drops
// any sign extension of `byte`, so the result does not depend on whether char is signed. The low
// word goes first.
std::string Checksum(std::string_view bytes) {
  std::uint32_t crc = ~0U;
  for (const char byte : bytes)
    crc = kCrcOfByte[static_cast<std::uint8_t>(crc ^ byte)] ^ (crc >> 8);
  return PackWord(LowWord(~crc)) + PackWord(LowWord(~crc >> 16));
}

void DescribeBody(Archive& archive, DatabaseRecords& records) {
  int version = kVersion;
  // With both bounds at kVersion, any other version spoils the archive before the records are
  // reached.
  archive.Number(version, kVersion, kVersion);
  archive.Fields(records);
}

std::string IntegrityBytes(const SlotStore& slots) {
  const DataSlot* slot = slots.Find(kIntegritySlot);
  if (!slot) return std::string(kIntegrityLength, '\0');
  // A slot without elements still gets the tag, with a zero behind it; only a missing slot gives
  // two zeros.
  return {kIntegrityTag, static_cast<char>(slot->elements.empty() ? 0 : slot->elements.front().c)};
}

// These bytes overrule the element that came with the records, because they can change without the
// checksum noticing. Without the tag the slots stay as they were read.
void ApplyIntegrityBytes(std::string_view bytes, SlotStore& slots) {
  if (bytes.front() != kIntegrityTag) return;

  DataSlot* slot = slots.Find(kIntegritySlot);
  if (!slot) slot = &slots.Create(kIntegritySlot, "INTEGR");
  if (slot->elements.empty()) slot->elements.emplace_back();
  slot->elements.front().c = static_cast<std::uint8_t>(bytes.back());
}

DatabaseRecords RecordsOf(const Database& database, const SlotStore& slots) {
  DatabaseRecords records{.via_defaults = database.via_defaults};
  for (const auto& [id, page] : database.pages) records.pages.push_back(page);
  for (const auto& [id, symbol] : database.symbols) records.symbols.push_back({id, symbol});
  for (const auto& [id, device] : database.devices) records.devices.push_back({id, device});
  // Listed by age, because insertion alone sets the order in the store: reading the list from the
  // front restores it.
  for (const auto* component : database.components.InOrder()) {
    records.components.push_back(*component);
  }
  for (const auto& [id, component] : database.schematic_components) {
    records.schematic_components.push_back({id, component});
  }
  for (const auto& [handle, text] : database.texts) records.texts.push_back(text);
  for (const StoredNet* net : database.nets.OldestFirst()) records.nets.push_back(*net);
  for (const auto& [id, trace] : database.traces.all()) records.traces.push_back(trace);
  for (const auto& [id, via] : database.vias.all()) records.vias.push_back(via);
  // Other slots are not saved, and Fill refuses them on the way back.
  for (const SlotId id : kBoardSlots) {
    if (const DataSlot* slot = slots.Find(id)) records.slots.push_back({id, *slot});
  }
  return records;
}

// Each of these fails at the first record that the store refuses: an id twice, or out of range.
template <typename Store, typename Record>
bool Fill(Store& store, std::vector<Record>& records) {
  return std::ranges::all_of(
      records, [&](Record& record) { return static_cast<bool>(store.Insert(std::move(record))); });
}

// Being more specialised, this is chosen over the template above for records that carry their id
// beside them.
template <typename Store, typename Key, typename Record>
bool Fill(Store& store, std::vector<Keyed<Key, Record>>& records) {
  return std::ranges::all_of(records, [&](Keyed<Key, Record>& keyed) {
    return static_cast<bool>(store.Insert(keyed.id, std::move(keyed.record)));
  });
}

bool Fill(TextStore& store, std::vector<FreeText>& texts) {
  return std::ranges::all_of(
      texts, [&](const FreeText& text) { return store.Insert(text.handle, text) != nullptr; });
}

bool Fill(SlotStore& store, std::vector<Keyed<SlotId, DataSlot>>& slots) {
  for (auto& [id, slot] : slots) {
    // Checked before Create: an id may neither come twice nor lie outside the board's slots.
    if (store.Find(id) || std::ranges::count(kBoardSlots, id) == 0) return false;
    store.Create(id, slot.name).elements = std::move(slot.elements);
  }
  return true;
}

bool Restore(DatabaseRecords& records, DatabaseFile& file) {
  Database& database = file.database;
  database.via_defaults = records.via_defaults;
  // Stops at the first store that refuses and leaves the file half filled, so the caller must drop
  // it on false.
  return Fill(database.pages, records.pages) && Fill(database.symbols, records.symbols) &&
         Fill(database.devices, records.devices) && Fill(database.components, records.components) &&
         Fill(database.schematic_components, records.schematic_components) &&
         Fill(database.texts, records.texts) && Fill(database.nets, records.nets) &&
         Fill(database.traces, records.traces) && Fill(database.vias, records.vias) &&
         Fill(file.slots, records.slots);
}

}  // namespace

std::optional<std::string> EncodeDatabase(const Database& database, const SlotStore& slots) {
  DatabaseRecords records = RecordsOf(database, slots);
  Archive archive;
  DescribeBody(archive, records);
  if (!archive.IsSound()) return std::nullopt;

  const std::string& body = archive.written();
  // The checksum covers the body alone, so the integrity bytes can be changed without a new one.
  return std::string(kSignature) + IntegrityBytes(slots) + body + Checksum(body);
}

std::optional<DatabaseFile> DecodeDatabase(std::string_view bytes) {
  // The length check also keeps the subtraction below from wrapping round.
  if (!bytes.starts_with(kSignature) || bytes.size() < kHeadLength + kChecksumLength) {
    return std::nullopt;
  }
  const std::string_view body =
      bytes.substr(kHeadLength, bytes.size() - kHeadLength - kChecksumLength);
  if (!bytes.ends_with(Checksum(body))) return std::nullopt;

  Archive archive(body);
  DatabaseRecords records;
  DescribeBody(archive, records);
  DatabaseFile file;
  // Bytes left over after the last record are refused too. Restore comes last, so it sees only
  // records that were read in full.
  if (!archive.IsSound() || !archive.IsAtEnd() || !Restore(records, file)) return std::nullopt;

  // Has to follow Restore: were the integrity slot created earlier, Fill would refuse the same
  // slot among the records.
  ApplyIntegrityBytes(bytes.substr(kSignature.size(), kIntegrityLength), file.slots);
  return file;
}

}  // namespace etchwork::host
