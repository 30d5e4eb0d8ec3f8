#include "router/tables/tables.h"

#include <algorithm>
#include <utility>

namespace etchwork::router {
namespace {

constexpr int kNetBytes = 8;
constexpr int kNodeBytes = 12;
constexpr int kBranchBytes = 14;
constexpr int kBendPointBytes = 12;
constexpr int kComponentBytes = 8;
constexpr int kSymbolBytes = 4;
constexpr int kSymbolEntryBytes = 6;
constexpr int kPadItemBytes = 10;

// Branches and points come in whole chunks, and record 0 is never handed out.
constexpr int UsableRecords(int size) {
  constexpr int kChunk = 500;
  return size / kChunk * kChunk - 1;
}

}  // namespace

NetRecord* Tables::FindNet(NetId id) {
  const auto found = nets.find(id);
  return found == nets.end() ? nullptr : &found->second;
}

std::vector<std::reference_wrapper<NetRecord>> Tables::SelectedNets() {
  std::vector<std::reference_wrapper<NetRecord>> selected;
  for (auto& [id, net] : nets) {
    if (net.selected) selected.emplace_back(net);
  }
  return selected;
}

int Tables::SpareBranches() const {
  std::size_t used = loose.branches.size();
  for (const auto& [id, net] : nets) used += net.branches.size();
  return UsableRecords(sizes.branches) - static_cast<int>(used);
}

int Tables::SparePoints() const {
  int used = 0;
  for (const BranchRecord& branch : loose.branches) used += branch.LegCount() + 1;
  for (const auto& [id, net] : nets) used += net.PointCount();
  return UsableRecords(sizes.bend_points) - used;
}

Failure Tables::AddBranch(NetRecord& net, BranchRecord branch) const {
  if (SpareBranches() < 1) return RouterError::kNoBranch;
  if (SparePoints() < std::ssize(branch.points)) return RouterError::kNoBendPoint;
  net.branches.insert(net.branches.begin(), std::move(branch));
  return {};
}

bool AllocateTables(Reservation& room, const MemoryParameters& sizes) {
  const int table_bytes[] = {
      sizes.nets * kNetBytes,
      sizes.nodes * kNodeBytes,
      sizes.branches * kBranchBytes,
      sizes.bend_points * kBendPointBytes,
      sizes.components * kComponentBytes,
      sizes.symbols * kSymbolBytes,
      sizes.symbol_entries * kSymbolEntryBytes,
  };
  return std::ranges::all_of(table_bytes, [&room](int bytes) { return room.Add(bytes + 1); });
}

bool AllocatePadItems(Reservation& room, const Tables& tables) {
  int items = 1;
  for (const PadShape& shape : tables.shapes) items += static_cast<int>(shape.size());
  return room.Add(items * kPadItemBytes);
}

}  // namespace etchwork::router
