/*
 * Fills the router's tables from the kernel's board. LoadDataBase runs its steps in an order in
 * which one builds on another: symbols give the entries from which components get pins, nets look
 * up those pins, and branches look up their nets. Copper that belongs to no loaded net goes to the
 * loose part of the tables. A failing step ends the load at once, and by then nets or traces may
 * already have been deleted from the board.
 */
#include "router/board/load_board.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/text.h"
#include "router/board/load_symbols.h"
#include "router/tables/groups.h"

namespace etchwork::router {
namespace {

// Every pin of the board, as the node that it would be in a net.
using Pins = std::map<PinId, NodeRecord>;

NodeRecord PlacePin(PinId pin, const SymbolEntry& entry, Placement place) {
  // The pad keeps the component's placement except for the origin, which moves to the pin.
  place.origin = place.Place(entry.offset);
  NodeRecord node{pin, {entry.shape, place}};
  if (entry.only_layer) node.only_layer = node.pad.OnBoard(*entry.only_layer);
  return node;
}

Failure LoadComponents(Kernel& kernel, Tables& tables, const Symbols& symbols, Pins& pins) {
  for (const Component& component : kernel.Components()) {
    if (component.id.number() >= tables.sizes.components) return RouterError::kComponentNumber;

    const auto entries = symbols.entries.find(component.symbol);
    const auto place = kernel.GetComponentPlacement(component.id);
    // Skipping a component leaves out its pins, and a net that uses one of them then fails with
    // kEntryNumber.
    if (entries == symbols.entries.end() || !place) continue;

    PinId pin{component.id};
    for (const SymbolEntry& entry : entries->second) {
      ++pin.number;
      pins.emplace(pin, PlacePin(pin, entry, *place));
    }
  }
  tables.pin_count = static_cast<int>(pins.size());
  return {};
}

// A bus has no pins of its own, and stays on the board for the sake of its members.
Failure LoadNets(Kernel& kernel, Tables& tables, const Pins& pins) {
  int node_count = 0;
  for (const Net& net : kernel.Nets(WithoutBits(kNetBus))) {
    NetRecord record{net.id, (net.flags & kNetSupply) != 0, (net.flags & kNetChosen) != 0};
    for (const NetNode& node : kernel.NetNodes(net.id)) {
      const auto pin = pins.find(node.pin);
      if (pin == pins.end()) return RouterError::kEntryNumber;
      record.nodes.push_back(pin->second);
    }
    // The sum must stay below the table size: with a size of 100 and 98 taken, a net of two nodes
    // already fails. Nets that are dropped just below are tested too, though not added.
    if (node_count + record.NodeCount() >= tables.sizes.nodes) return RouterError::kNodeTableFull;

    if (record.NodeCount() < 2) {
      // Its pin, if it has one, becomes a loose pad in ShareOutPads unless another net holds it.
      kernel.DeleteNet(net.id);
    } else {
      node_count += record.NodeCount();
      ResetNodeGroups(record);
      tables.nets.emplace(net.id, std::move(record));
    }
  }
  return {};
}

// The pins come by value because those found in a net are struck out, and the rest become loose
// pads.
void ShareOutPads(Tables& tables, Pins unconnected, const Symbols& symbols) {
  for (const auto& [id, net] : tables.nets) {
    for (const NodeRecord& node : net.nodes) unconnected.erase(node.pin);
  }
  for (const auto& [pin, node] : unconnected) tables.loose.pads.push_back(node.pad);

  for (const CopperArea& area : symbols.copper_areas) {
    // An area whose net is not in the tables becomes loose.
    NetRecord* net = tables.FindNet(area.net);
    (net ? net->copper_areas : tables.loose.copper_areas).push_back(area.pad);
  }
}

// Nothing for a trace without points, with a point on a via or pin that is gone, or with a leg at
// an odd angle.
std::optional<BranchRecord> ReadBranch(Kernel& kernel, const Trace& trace) {
  BranchRecord branch;
  std::vector<BendPoint>& points = branch.points;
  for (const TracePoint& point : kernel.TracePoints(trace.id)) {
    if (!points.empty() && !IsOctilinear(points.back().at, point.at)) return {};
    points.push_back({point.at, point.layer, point.width, point.kind == PointKind::kVia});
  }
  // A count that differs from the trace's own means that a point has been left out.
  if (points.empty() || std::ssize(points) != trace.point_count) return {};

  // The last point has no leg of its own, so it takes the layer of the leg that reaches it.
  if (points.size() > 1) points.back().layer = points[points.size() - 2].layer;
  return branch;
}

bool AgreesToDeleteBranch(Console& console) {
  console.Complain("Non orthogonal segment is found !!!   (HIT)");
  console.ShowMessage("Delete current branch (Y/N) ?");
  return ToUpper(console.WaitKey().character) == 'Y';
}

Failure LoadBranches(Console& console, Tables& tables) {
  Kernel& kernel = console.kernel();
  for (const Trace& trace : kernel.Traces()) {
    std::optional<BranchRecord> branch = ReadBranch(kernel, trace);
    // Any answer but Y ends the whole load.
    if (!branch && !AgreesToDeleteBranch(console)) return RouterError::kSlantedSegment;

    if (!branch || branch->LegCount() == 0) {
      kernel.DeleteTrace(trace.id);
    } else if (NetRecord* net = tables.FindNet(trace.net)) {
      // Branches get rising numbers but are put in front, so after three of them the list runs
      // kLooseGroups + 3, + 2, + 1.
      branch->group = kLooseGroups + 1 + static_cast<int>(net->branches.size());
      net->branches.insert(net->branches.begin(), *std::move(branch));
    } else {
      tables.loose.branches.push_back(*std::move(branch));
    }
  }

  if (tables.SpareBranches() < 0) return RouterError::kNoBranch;
  if (tables.SparePoints() < 0) return RouterError::kNoBendPoint;
  return {};
}

// Runs after LoadBranches, so a via whose last trace was deleted there counts as unused.
void LoadUnusedVias(Kernel& kernel, Tables& tables) {
  std::set<ViaId> used;
  for (const Trace& trace : kernel.Traces()) {
    for (const StoredPoint& point : kernel.StoredPoints(trace.id)) {
      if (point.anchor.IsVia()) used.insert(point.anchor.Via());
    }
  }
  for (const Via& via : kernel.Vias()) {
    if (!used.contains(via.id)) tables.loose.vias.push_back(via.at);
  }
}

// Lettering on a routing layer is etched like any other copper.
void LoadCopperTexts(Kernel& kernel, Tables& tables) {
  for (const FreeText& text : kernel.Texts(WithoutBits(kTextErrorMark))) {
    if (!IsRoutingLayer(text.style.layer) || text.text.empty()) continue;
    const PadItem item{TextBox(kernel, text.at, text.text, text.style), text.style.layer};
    // The area keeps a pointer into tables.shapes, so that container must not move its elements
    // when it grows.
    tables.loose.copper_areas.push_back({&tables.shapes.emplace_back(PadShape{item})});
  }
}

}  // namespace

Failure LoadDataBase(Console& console, Tables& tables, Reservation& room) {
  Kernel& kernel = console.kernel();

  console.ShowMessage("Loading of symbols ...");
  Symbols symbols;
  if (const Failure failure = LoadSymbols(kernel, tables, symbols)) return failure;
  if (!AllocatePadItems(room, tables)) return RouterError::kExtendedMemory;

  console.ShowMessage("Loading of components ...");
  Pins pins;
  if (const Failure failure = LoadComponents(kernel, tables, symbols, pins)) return failure;

  console.ShowMessage("Loading of nets ...");
  if (const Failure failure = LoadNets(kernel, tables, pins)) return failure;
  ShareOutPads(tables, std::move(pins), symbols);

  console.ShowMessage("Loading of branches ...");
  if (const Failure failure = LoadBranches(console, tables)) return failure;
  LoadUnusedVias(kernel, tables);
  LoadCopperTexts(kernel, tables);

  console.ClearMessage();
  return {};
}

}  // namespace etchwork::router
