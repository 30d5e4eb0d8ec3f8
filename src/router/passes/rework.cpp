/*
 * Reworks nets that already have branches. The net's copper is deleted from the board and the net
 * is lifted out of the field; then its branches are changed in the net record and written to the
 * board again. The passes over the selected nets and the calls for a single net share this path
 * through Rework. The passes work unshown and can be ended by a key between two nets.
 */
#include "router/passes/rework.h"

#include "router/field/copper.h"
#include "router/passes/end_vias.h"
#include "router/passes/flip_runs.h"
#include "router/passes/smoothing.h"

namespace etchwork::router {
namespace {

// Takes the net off the board and out of the field, lets `improve` work on its branches, and puts
// it back.
template <typename Improve>
bool Rework(Job& job, NetRecord& net, Shown shown, Improve improve) {
  if (net.branches.empty() || !net.IsOnRoutingLayers()) return false;
  if (!job.board.DeleteNetCopper(net, shown)) return false;

  LiftedNet lifted(job.field, net);
  lifted.ClearNetTraces();
  lifted.ClearNetPads();
  const bool changed = improve(lifted);

  // Runs even when nothing has changed: the board's copper was deleted above, and a return before
  // this loop would leave the net without it.
  for (const BranchRecord& branch : net.branches) job.board.WriteRoutedBranch(net, branch, shown);
  return changed;
}

void ReworkSelectedNets(Job& job, std::string_view message,
                        bool (*rework)(Job&, NetRecord&, Shown)) {
  job.board.ShowMessage(message);
  // A key typed before the pass must not stop it after its first net.
  job.board.FlushKeys();
  for (NetRecord& net : job.tables.SelectedNets()) {
    if (net.branches.empty()) continue;
    rework(job, net, Shown::kNo);
    if (job.board.TakeKey()) break;
  }
  job.board.FlushKeys();
  job.board.ClearMessage();
}

}  // namespace

void SmoothNets(Job& job) { ReworkSelectedNets(job, "Smooth in progress ...", SmoothNet); }

void ReduceVias(Job& job) {
  ReworkSelectedNets(job, "Vias reducing in progress ...", ReduceNetVias);
}

bool SmoothNet(Job& job, NetRecord& net, Shown shown) {
  return Rework(job, net, shown, [&](LiftedNet&) {
    return SmoothBranches(job.field, net, job.tables.SparePoints());
  });
}

bool ReduceNetVias(Job& job, NetRecord& net, Shown shown) {
  return Rework(job, net, shown, [&](LiftedNet& lifted) {
    // SmoothNet leaves the net's copper areas in the field; here they are taken out too.
    lifted.ClearCopperAreas();
    const bool flipped = FlipAllRuns(job.field, net, job.board);
    // Kept apart from the flips, as `||` on the two calls would skip this step whenever a run had
    // been flipped.
    const bool extended = ReduceEndVias(job.field, net, job.tables.SparePoints());
    return flipped || extended;
  });
}

}  // namespace etchwork::router
