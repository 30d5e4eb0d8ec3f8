// Nets, their nodes, and the spanning tree that says in which order to connect them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kernel/binding.h"
#include "kernel/walk.h"

namespace etchwork {

// The snapshot that BeginNetTree takes. Its nodes hold positions instead of pins.
inline constexpr NetId kTreeNet{-10000};

inline constexpr int kNetShown = 1;
inline constexpr int kNetBusMember = 2;
inline constexpr int kNetBus = 4;
inline constexpr int kNetNamed = 8;
inline constexpr int kNetSupply = 16;
inline constexpr int kNetChosen = 32;  // Working marks: clear them before use.
inline constexpr int kNetEdited = 64;

inline constexpr int kNodeConnected = 1;  // In the tree net: part of the tree.
inline constexpr int kNodeFailed = 2;
inline constexpr int kNodeMarked = 4;

struct Net {
  NetId id;
  std::string name;  // Not padded.
  int flags = 0;
  NetId parent;    // Its bus.
  int number = 0;  // Within the bus.
  int node_count = 0;
};

struct NetNode {
  NetId net;
  int index = 0;  // From 1, without gaps.
  PinId pin;
  int marks = 0;
};

struct TreeNode {
  int index = 0;  // The same as in the net that the tree was made of.
  Point at;
};

struct TreeConnection {
  TreeNode in_tree;
  TreeNode added;
};

// The kernel keeps nothing in step: adding or deleting traces and components never touches a node.
// Walks run in ascending order of id; they and the searches do not see negative ids.
class NetCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  std::optional<NetId> CreateNet(std::string_view name, NetId id = {});
  bool DeleteNet(NetId net);  // Its traces stay, and keep the id.
  bool RenameNet(NetId net, std::string_view name);
  bool RenumberNet(NetId net, NetId new_id);  // Its traces follow.
  bool SetNetParent(NetId net, NetId parent);
  bool SetNetNumber(NetId net, int number);
  bool SetNetFlags(NetId net, FlagChange change);
  void SetAllNetFlags(FlagChange change);

  std::optional<Net> GetNet(NetId net);
  std::optional<Net> GetNetName(NetId net);  // Fails also when the name is empty.
  std::optional<Net> FindNet(std::string_view name);
  std::optional<Net> NextNetId(NetId after);
  std::optional<Net> NextNetFiltered(NetId after, FlagTest test);
  Walk<Net> Nets(FlagTest test = {});
  std::optional<int> FreeNetNumber(std::string_view prefix, int start);

  // Does not look for duplicates.
  bool AddNetNode(NetId net, PinId pin, int marks, int position = kAppend);
  bool DeleteNetNode(NetId net, int index);
  bool SetNetNode(NetId net, int index, PinId pin, int marks);
  bool SetNodeMarks(NetId net, int index, FlagChange change);
  bool SetNetNodeMarks(NetId net, FlagChange change);
  void SetAllNodeMarks(FlagChange change);
  void SwapNetPins(PinId first, PinId second);

  std::optional<NetNode> GetNetNode(NetId net, int index);
  Walk<NetNode> NetNodes(NetId net);
  std::optional<NetNode> FindPadNet(PinId pin);  // Of several nets, the oldest.
  std::optional<NetNode> FindNetNode(NetId net, PinId pin, int start = 1);
  std::optional<NetNode> FindMarkedNode(NetId net, FlagTest test, int start = 1);
  std::optional<NetNode> FindStrayNode(NetId net);  // Dangling, or a repetition.

  // The tree starts at the first node, unless others of kTreeNet are marked instead. Each step
  // joins the nearest node that is still outside.
  bool BeginNetTree(NetId net);
  std::optional<TreeConnection> NextTreeConnection();
  std::optional<TreeNode> GetTreeNode(int index);
  std::optional<TreeNode> FindTreeNode(Point near, int start = 1);  // Within 25 mils.
  Box GetNetTreeBox();

  bool DrawNetConnections(NetId net);
  void DrawConnectionSet(int net_flags);
  bool DrawNodeMarkers(NetId net, int colour, int size, FlagTest test = {});
};

}  // namespace etchwork
