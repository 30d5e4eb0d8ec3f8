// The passes' link to the board that the kernel holds, and to the router's screen and keyboard.
#pragma once

#include <optional>

#include "router/passes/job.h"
#include "router/screens/console.h"

namespace etchwork::router {

// Gives the passes one interface to both the kernel and the console. The methods defined here pass
// straight on to the console, and the others work mainly on the kernel taken from it. Both are
// held by reference, so the console must outlive the link.
class KernelLink final : public BoardLink {
 public:
  explicit KernelLink(Console& console) : console_(console), kernel_(console.kernel()) {}

  void WriteRoutedBranch(const NetRecord& net, const BranchRecord& branch, Shown shown) override;
  void MarkNodeConnected(const NetRecord& net, int node) override;
  bool DeleteNetCopper(const NetRecord& net, Shown shown) override;

  int TrackWidth(const NetRecord& net) override;
  void ShowMessage(std::string_view text) override { console_.ShowMessage(text); }
  void ShowError(RouterError error) override { console_.ShowError(error); }
  void ShowConnection(const Segment& line, bool shown) override;
  void ShowRepair(const Segment& leg) override;

  // Only tells that a key was read; which one it was is lost.
  bool TakeKey() override { return console_.keyboard().ReadKey().has_value(); }
  void FlushKeys() override { console_.keyboard().FlushKeys(); }

 private:
  Anchor AnchorOf(const NetRecord& net, const BendPoint& point, Layer arriving);
  std::optional<ViaId> NetVia(NetId net, Point at);

  Console& console_;
  Kernel& kernel_;
};

}  // namespace etchwork::router
