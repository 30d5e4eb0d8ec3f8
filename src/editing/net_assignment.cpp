/*
 * Gathers the nodes of the nets that are taken into a fresh unnamed net, and turns that net at the
 * end into the one that remains. ClaimOn tells what a touched net would mean, Take acts on it, and
 * either Finish or Abandon closes. The taken nets keep their nodes and traces until Finish, so
 * Abandon need only delete the working net and reset the display.
 */
#include "editing/net_assignment.h"

#include <algorithm>

#include "modules/integrity.h"

namespace etchwork::editing {
namespace {

constexpr char kUnnamedPrefix[] = "UN";
constexpr int kLastingNetFlags = kNetShown | kNetBusMember | kNetBus | kNetNamed | kNetSupply;
constexpr int kAllNetFlags = 0xFF;

// The working net gets the former id first, and the calls after it go by that id. The mask covers
// all flags, so the chosen and edited bits are dropped.
void TakePlaceOf(Kernel& kernel, NetId net, const Net& former) {
  kernel.RenumberNet(net, former.id);
  kernel.RenameNet(former.id, former.name);
  kernel.SetNetNumber(former.id, former.number);
  kernel.SetNetParent(former.id, former.parent);
  kernel.SetNetFlags(former.id, {former.flags & kLastingNetFlags, kAllNetFlags});
}

}  // namespace

std::optional<NetId> CreateUnnamedNet(Kernel& kernel) {
  const auto number = kernel.FreeNetNumber(kUnnamedPrefix, 1);
  if (!number) return std::nullopt;
  return kernel.CreateNet(kUnnamedPrefix + std::to_string(*number));
}

std::optional<NetAssignment> NetAssignment::Begin(Kernel& kernel) {
  const auto net = CreateUnnamedNet(kernel);
  if (!net) return std::nullopt;

  kernel.SetAllNetFlags(ClearBits(kNetChosen | kNetEdited));
  kernel.SetParameterWord(kParamEditedNet, net->number());
  NoteBoardChanged(kernel);
  return NetAssignment(kernel, *net);
}

NetClaim NetAssignment::ClaimOn(NetId found) const {
  if (found == current_ || std::ranges::count(merged_, found) != 0) return {};
  const auto net = kernel_->GetNet(found);
  if (!net) return {};

  if (!IsFixed(*net)) return {NetClaim::Kind::kQuestion, "Merge net " + net->name};
  // With a target set, a second fixed net is refused; nets that are not fixed can still be merged.
  if (target_) return {NetClaim::Kind::kConflict, "Already in net " + net->name};
  return {NetClaim::Kind::kQuestion, "Assign to net " + net->name};
}

// Relies on ClaimOn to rule out a second fixed net, since target_ is simply set.
void NetAssignment::Take(NetId found) {
  const auto net = kernel_->GetNet(found);
  if (!net) return;
  if (IsFixed(*net)) target_ = found;
  merged_.push_back(found);

  kernel_->SetNetFlags(current_, SetBits(kNetEdited));
  kernel_->SetParameter(kParamNetDisplaySet, kNetEdited);
  for (const NetNode& node : kernel_->NetNodes(found)) AddPin(node.pin, node.marks);
}

void NetAssignment::TakeOwn(NetId own) {
  if (kernel_->GetNet(own)) own_ = own;
  Take(own);
}

bool NetAssignment::AddPin(PinId pin, int marks) {
  NoteBoardChanged(*kernel_);
  const auto node = kernel_->FindNetNode(current_, pin);
  if (!node) return kernel_->AddNetNode(current_, pin, marks);

  // A pin that two nets share keeps one node, with the marks of both.
  kernel_->SetNodeMarks(current_, node->index, SetBits(marks));
  return false;
}

NetId NetAssignment::Finish() {
  // A fixed net wins over the copper's own net, and that over the new one.
  const NetId result = target_ ? target_ : own_ ? own_ : current_;
  // Read ahead of the loop, which deletes the result net as well if it was taken.
  const auto identity = kernel_->GetNet(result);

  for (const NetId net : merged_) {
    for (const Trace& trace : kernel_->NetTraces(net)) kernel_->AttachTraceToNet(trace.id, result);
    kernel_->DeleteNet(net);
  }
  if (identity) TakePlaceOf(*kernel_, current_, *identity);

  NoteBoardChanged(*kernel_);
  RestoreDisplay();
  return result;
}

void NetAssignment::Abandon() {
  kernel_->DeleteNet(current_);
  RestoreDisplay();
}

void NetAssignment::RestoreDisplay() {
  kernel_->SetParameter(kParamNetDisplaySet, kNetShown);
  kernel_->SetParameterWord(kParamEditedNet, 0);
}

}  // namespace etchwork::editing
