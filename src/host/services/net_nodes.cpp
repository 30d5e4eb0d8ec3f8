// NetOp: nodes, and the spanning tree.
#include <algorithm>

#include "host/board/connections.h"
#include "host/services/nets.h"
#include "kernel/result_fields.h"

namespace etchwork::host {
namespace {

// Refuses a null net, an empty index or one the net does not have, so callers can pass on the
// results of their searches untested. next_index is where a walk goes on: node 3 gives index 3 and
// next_index 4.
bool GiveNode(const StoredNet* net, std::optional<int> index, RecordResult& record) {
  if (!net || !index || !net->HasNode(*index)) return false;

  const Node& node = net->At(*index);
  record.id = net->id.number();
  record.field1 = node.pin.component.number();
  record.field2 = node.pin.number;
  record.field3 = record.index = *index;
  record.next_index = *index + 1;
  record.flags = node.marks;
  return true;
}

template <typename Predicate>
bool GiveFirstNode(const StoredNet* net, int start, RecordResult& record, const Predicate& fits) {
  // Nodes count from 1 up to and including NodeCount, so a start of 0 or less begins at the first.
  // A null net ends the loop at once.
  for (int index = std::max(start, 1); net && index <= net->NodeCount(); ++index) {
    if (fits(net->At(index)) && GiveNode(net, index, record)) return true;
  }
  return false;
}

// The net and the index with which most of these calls begin.
struct NodeId {
  NetId net;
  int index = 0;
};

NodeId TakeNodeId(Call& call) { return {call.Take<NetId>(), call.TakeNumber()}; }

// The call gives the marks before the pin, the reverse of their order in Node, hence the local.
Node TakeNode(Call& call) {
  const int marks = call.TakeNumber();
  return {call.TakePin(), marks};
}

// Answers with the node as stored, at the index that InsertNode returned; an empty index makes
// GiveNode fail.
bool AddNetNode(NetStore& nets, NodeId node, Call& call) {
  const std::optional<int> index = nets.InsertNode(node.net, node.index, TakeNode(call));
  return GiveNode(nets.Find(node.net), index, call.record);
}

bool DeleteNetNode(NetStore& nets, NodeId node, RecordResult& record) {
  if (!nets.DeleteNode(node.net, node.index)) return false;

  record.next = node.net.number();
  return true;
}

bool SetNetNode(NetStore& nets, NodeId node, Call& call) {
  return nets.ReplaceNode(node.net, node.index, TakeNode(call));
}

bool SetNodeMarks(NetStore& nets, NodeId node, Call& call) {
  return nets.ChangeNodeMarks(node.net, node.index, call.TakeFlagChange());
}

bool GetNetNode(const NetStore& nets, NodeId node, RecordResult& record) {
  return GiveNode(nets.Find(node.net), node.index, record);
}

bool FindPadNet(const NetStore& nets, Call& call) {
  // Must be taken although it is not used, or the pin would be read from the wrong arguments.
  call.Take<NetId>();  // A cursor, which is always 0.
  const std::optional<NodeAddress> node = nets.FindPin(call.TakePin());
  // Cleared so that a pin in no net leaves 0 as the id.
  call.record.id = 0;
  return node && GiveNode(node->net, node->index, call.record);
}

// The tree net is searched by point, other nets by pin, so what the call must give after the index
// differs between the two.
bool FindNetNode(const Database& database, NodeId start, Call& call) {
  const StoredNet* net = database.nets.Find(start.net);
  if (start.net == kTreeNet) {
    return GiveNode(net, FindTreeNode(database, start.index, call.TakePoint()), call.record);
  }
  return GiveFirstNode(net, start.index, call.record,
                       [pin = call.TakePin()](const Node& node) { return node.pin == pin; });
}

bool FindMarkedNode(const NetStore& nets, NodeId start, Call& call) {
  const FlagTest test = call.TakeFlagTest();
  // The index of a node that fits overwrites this; after a failed search it stays 0.
  call.record.field3 = 0;
  return GiveFirstNode(nets.Find(start.net), start.index, call.record,
                       [test](const Node& node) { return test.Matches(node.marks); });
}

bool GiveStrayNode(const Database& database, Call& call) {
  const StoredNet* net = database.nets.Find(call.Take<NetId>());
  return net && GiveNode(net, FindStrayNode(database, *net), call.record);
}

bool SetNetNodeMarks(NetStore& nets, NetId id, Call& call) {
  return nets.ChangeMarks(id, call.TakeFlagChange());
}

bool SetAllNodeMarks(NetStore& nets, FlagChange change) {
  for (const StoredNet* net : nets.BoardNets()) nets.ChangeMarks(net->id, change);
  return true;
}

bool SwapNetPins(NetStore& nets, Call& call) {
  // Taken before the call because C++ does not fix the order in which the arguments of one call
  // are evaluated.
  const PinId first = call.TakePin();
  nets.SwapPins(first, call.TakePin());
  return true;
}

// Gives one branch a call, and false when there is none to give. The end already in the tree goes
// into fields 8, 1 and 2 as index, x and y, the added end into 7, 3 and 4.
bool NextTreeConnection(KernelState& state, RecordResult& record) {
  const std::optional<SpanningTree::Branch> branch = GrowNetTree(state.database, state.net_tree);
  if (!branch) return false;

  record.field8 = branch->in_tree.index;
  record.field1 = branch->in_tree.at.x;
  record.field2 = branch->in_tree.at.y;
  record.field7 = branch->added.index;
  record.field3 = branch->added.at.x;
  record.field4 = branch->added.at.y;
  return true;
}

}  // namespace

bool ServeNetNodes(KernelState& state, NetCode code, Call& call) {
  using enum NetCode;
  Database& database = state.database;
  NetStore& nets = database.nets;
  switch (code) {
    case kAddNetNode:
      return AddNetNode(nets, TakeNodeId(call), call);
    case kNetOp12:
      return DeleteNetNode(nets, TakeNodeId(call), call.record);
    case kNetOp35:
      return SetNetNode(nets, TakeNodeId(call), call);
    case kDrawConnection:
      return SetNodeMarks(nets, TakeNodeId(call), call);
    case kGetNetNode:
      return GetNetNode(nets, TakeNodeId(call), call.record);
    case kFindPadNet:
      return FindPadNet(nets, call);
    case kNetOp25:
      return FindNetNode(database, TakeNodeId(call), call);
    case kNetOp49:
      return FindMarkedNode(nets, TakeNodeId(call), call);
    case kNetOp26:
      return GiveStrayNode(database, call);
    case kNetOp38:
      return SetNetNodeMarks(nets, call.Take<NetId>(), call);
    case kNetOp39:
      return SetAllNodeMarks(nets, call.TakeFlagChange());
    case kNetOp58:
      return SwapNetPins(nets, call);
    case kNetOp55:
      // The tree calls belong together: this one begins the tree for a net, and kNetOp56 is then
      // repeated until it returns false.
      return BeginNetTree(database, call.Take<NetId>());
    case kNetOp56:
      return NextTreeConnection(state, call.record);
    case kNetOp57:
      PutResultBox(call.record, NetTreeBox(database));
      return true;
    default:
      return false;
  }
}

}  // namespace etchwork::host
