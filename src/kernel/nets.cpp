/*
 * Passes requests about nets, nodes and the spanning tree to the kernel as kNetOp calls, and
 * builds the answers from the binding's record. Names travel apart from the arguments: they are
 * put into the kernel string before the call, and a net's name is fetched from it afterwards. The
 * Ask helpers turn a failed call into nullopt before they look at the record. The tree is a
 * sequence with state: BeginNetTree first, then NextTreeConnection until it gives nothing.
 */
#include "kernel/nets.h"

#include "kernel/codes/nets.h"
#include "kernel/result_fields.h"

namespace etchwork {
namespace {

using enum NetCode;

// The values go out in the order given, which is the kernel's order and not always that of the
// public method. The compiler would not notice two swapped ints.
template <typename... Values>
bool NetOp(Binding& binding, NetCode code, const Values&... values) {
  return binding.Call(Service::kNetOp, code, values...);
}

// The first of the values is the NetCode. What a record field means depends on the kind of answer:
// field1 is the node count here but the pin's component in AskNode, so the helper has to match the
// code.
template <typename... Values>
std::optional<Net> AskNet(Binding& binding, const Values&... values) {
  if (!NetOp(binding, values...)) return std::nullopt;

  const RecordResult& record = binding.record();
  return Net{.id = NetId(record.id),
             .name = binding.GetKernelString(),
             .flags = record.flags,
             .parent = NetId(record.field2),
             .number = record.field5,
             .node_count = record.field1};
}

template <typename... Values>
std::optional<NetNode> AskNode(Binding& binding, const Values&... values) {
  if (!NetOp(binding, values...)) return std::nullopt;

  const RecordResult& record = binding.record();
  return NetNode{.net = NetId(record.id),
                 .index = record.index,
                 .pin = {ComponentId(record.field1), record.field2},
                 .marks = record.flags};
}

// Used with kTreeNet, whose nodes hold a position where AskNode would read a pin.
template <typename... Values>
std::optional<TreeNode> AskTreeNode(Binding& binding, const Values&... values) {
  if (!NetOp(binding, values...)) return std::nullopt;

  const RecordResult& record = binding.record();
  return TreeNode{record.index, ResultPoint(record)};
}

}  // namespace

std::optional<NetId> NetCalls::CreateNet(std::string_view name, NetId id) {
  binding_.PutKernelString(name);
  if (!NetOp(binding_, kCreateNet, id)) return std::nullopt;
  // The id is taken from the record, not from the argument, so a caller who left `id` at its
  // default learns which net was made.
  return NetId(binding_.record().id);
}

bool NetCalls::DeleteNet(NetId net) { return NetOp(binding_, kDeleteNet, net); }

bool NetCalls::RenameNet(NetId net, std::string_view name) {
  binding_.PutKernelString(name);
  return NetOp(binding_, kNetOp33, net);
}

bool NetCalls::RenumberNet(NetId net, NetId new_id) {
  return NetOp(binding_, kNetOp31, net, new_id);
}

bool NetCalls::SetNetParent(NetId net, NetId parent) {
  return NetOp(binding_, kNetOp34, net, parent);
}

bool NetCalls::SetNetNumber(NetId net, int number) {
  return NetOp(binding_, kNetOp28, net, number);
}

bool NetCalls::SetNetFlags(NetId net, FlagChange change) {
  return NetOp(binding_, kSetNetFlags, net, change);
}

void NetCalls::SetAllNetFlags(FlagChange change) { NetOp(binding_, kNetOp32, change); }

std::optional<Net> NetCalls::GetNet(NetId net) { return AskNet(binding_, kGetNet, net); }

std::optional<Net> NetCalls::GetNetName(NetId net) { return AskNet(binding_, kNetOp53, net); }

std::optional<Net> NetCalls::FindNet(std::string_view name) {
  binding_.PutKernelString(name);
  return AskNet(binding_, kFindNet);
}

std::optional<Net> NetCalls::NextNetId(NetId after) { return AskNet(binding_, kNextNetId, after); }

std::optional<Net> NetCalls::NextNetFiltered(NetId after, FlagTest test) {
  return AskNet(binding_, kNextNetFiltered, after, test);
}

Walk<Net> NetCalls::Nets(FlagTest test) {
  // Nothing is kept between steps but the net given last: the first step starts from NetId(), and
  // later ones search on from the previous id.
  return Walk<Net>([this, test](const Net* previous) {
    return NextNetFiltered(previous ? previous->id : NetId(), test);
  });
}

std::optional<int> NetCalls::FreeNetNumber(std::string_view prefix, int start) {
  binding_.PutKernelString(prefix);
  if (!NetOp(binding_, kNetOp29, start)) return std::nullopt;
  return binding_.record().field1;
}

bool NetCalls::AddNetNode(NetId net, PinId pin, int marks, int position) {
  // Position and marks go before the pin here, unlike in the parameter list.
  return NetOp(binding_, kAddNetNode, net, position, marks, pin);
}

bool NetCalls::DeleteNetNode(NetId net, int index) { return NetOp(binding_, kNetOp12, net, index); }

bool NetCalls::SetNetNode(NetId net, int index, PinId pin, int marks) {
  return NetOp(binding_, kNetOp35, net, index, marks, pin);
}

bool NetCalls::SetNodeMarks(NetId net, int index, FlagChange change) {
  return NetOp(binding_, kDrawConnection, net, index, change);
}

bool NetCalls::SetNetNodeMarks(NetId net, FlagChange change) {
  return NetOp(binding_, kNetOp38, net, change);
}

void NetCalls::SetAllNodeMarks(FlagChange change) { NetOp(binding_, kNetOp39, change); }

void NetCalls::SwapNetPins(PinId first, PinId second) { NetOp(binding_, kNetOp58, first, second); }

std::optional<NetNode> NetCalls::GetNetNode(NetId net, int index) {
  return AskNode(binding_, kGetNetNode, net, index);
}

Walk<NetNode> NetCalls::NetNodes(NetId net) {
  // The empty test sets no condition on marks. After node 3 the search goes on at 4; as indexes
  // have no gaps, deleting node 3 during the walk would move node 4 down to 3, and the walk would
  // pass it over.
  return Walk<NetNode>([this, net](const NetNode* previous) {
    return FindMarkedNode(net, {}, previous ? previous->index + 1 : 1);
  });
}

std::optional<NetNode> NetCalls::FindPadNet(PinId pin) {
  // NetId() stands for no particular net; FindNetNode is the search within one.
  return AskNode(binding_, kFindPadNet, NetId(), pin);
}

std::optional<NetNode> NetCalls::FindNetNode(NetId net, PinId pin, int start) {
  return AskNode(binding_, kNetOp25, net, start, pin);
}

std::optional<NetNode> NetCalls::FindMarkedNode(NetId net, FlagTest test, int start) {
  return AskNode(binding_, kNetOp49, net, start, test);
}

std::optional<NetNode> NetCalls::FindStrayNode(NetId net) {
  return AskNode(binding_, kNetOp26, net);
}

bool NetCalls::BeginNetTree(NetId net) { return NetOp(binding_, kNetOp55, net); }

// One record describes both ends: field8 and the result point are the node already in the tree,
// field7 with field3 and field4 the one just joined. Nullopt ends the sequence.
std::optional<TreeConnection> NetCalls::NextTreeConnection() {
  if (!NetOp(binding_, kNetOp56)) return std::nullopt;

  const RecordResult& record = binding_.record();
  return TreeConnection{.in_tree = {record.field8, ResultPoint(record)},
                        .added = {record.field7, {record.field3, record.field4}}};
}

std::optional<TreeNode> NetCalls::GetTreeNode(int index) {
  return AskTreeNode(binding_, kGetNetNode, kTreeNet, index);
}

std::optional<TreeNode> NetCalls::FindTreeNode(Point near, int start) {
  // The same code as in FindNetNode, with a point in the place of the pin because the net is
  // kTreeNet.
  return AskTreeNode(binding_, kNetOp25, kTreeNet, start, near);
}

// The return type cannot report a failure, so call this only after BeginNetTree has succeeded.
Box NetCalls::GetNetTreeBox() {
  NetOp(binding_, kNetOp57);
  const RecordResult& record = binding_.record();
  return ResultBox(record);
}

bool NetCalls::DrawNetConnections(NetId net) { return NetOp(binding_, kNetOp40, net); }

// Chooses nets by flag bits such as kNetShown, not by id.
void NetCalls::DrawConnectionSet(int net_flags) { NetOp(binding_, kNetOp41, net_flags); }

bool NetCalls::DrawNodeMarkers(NetId net, int colour, int size, FlagTest test) {
  return NetOp(binding_, kNetOp42, net, colour, size, test);
}

}  // namespace etchwork
