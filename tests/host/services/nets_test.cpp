/*
 * Checks how nets keep their nodes, names and ids, and how a tree of connections is grown over a
 * net's pins. Each test builds its nets on one component with four pads, so the expected distances
 * can be worked out from the coordinates in the fixture. Node indices count from 1 and shift when
 * a node is inserted or deleted, while marks stay with their node. The tree is worked on under an
 * id of its own, kTreeNet, and leaves the marks of the real net alone.
 */
#include "host/services/copper_fixture.h"

namespace etchwork {
namespace {

using testing::ElementsAre;
using testing::Pair;

PinId Pin(int number) { return {ComponentId(1), number}; }

// Pins 1 to 4 lie at 0,0, at 1000,0, at 100,0 and at 1010,310. Pin 3 is nearer to pin 1 than pin 2
// is, so the order of the tree differs from the order of the nodes.
class Nets : public CopperFixture {
 protected:
  Nets() { AddComponent({{0, 0}, {1000, 0}, {100, 0}, {1010, 310}}); }

  // An id left out lets the kernel choose one. Nodes are added in the order of the list, so the
  // first pin gets index 1; a pin that the component lacks is accepted too.
  NetId AddNet(std::string_view name, std::initializer_list<int> pins, NetId id = {}) {
    id = *kernel.CreateNet(name, id);
    for (const int pin : pins) kernel.AddNetNode(id, Pin(pin), 0);
    return id;
  }

  // The index of each new node, and that of the node which it joins.
  std::vector<std::pair<int, int>> TreeSteps() {
    std::vector<std::pair<int, int>> steps;
    // Each call joins one more node, so this returns just the steps that are still to come.
    while (const auto step = kernel.NextTreeConnection()) {
      steps.emplace_back(step->added.index, step->in_tree.index);
    }
    return steps;
  }
};
INSTANTIATE_TEST_SUITE_P(, Nets, kBothConventions);

TEST_P(Nets, RecordAndNodesReadBack) {
  const NetId id = AddNet("GND     ", {1, 2}, NetId(4));
  // The first number is set and the second tells which bits are replaced. Bit 1 lies outside 62
  // and is already on in a new net, so the flags read 11 and not 10.
  kernel.SetNetFlags(id, {10, 62});
  kernel.SetNetParent(id, NetId(9));
  kernel.SetNetNumber(id, 3);
  kernel.SetNodeMarks(id, 2, SetBits(kNodeConnected));

  const Net net = *kernel.NextNetId({});
  EXPECT_EQ(std::tuple(net.id, net.name, net.flags, net.parent, net.number, net.node_count),
            std::tuple(id, "GND", 11, NetId(9), 3, 2));
  EXPECT_EQ(kernel.FindNet("GND ")->id, id);
  EXPECT_EQ(kernel.FindMarkedNode(id, WithBits(kNodeConnected))->index, 2);
  EXPECT_FALSE(kernel.FindMarkedNode(id, WithBits(kNodeConnected), 3) || kernel.NextNetId(id));

  // Pin 2 moves down to index 1 when node 1 goes, and back up to 2 when pin 3 is inserted before
  // it, taking its mark along.
  kernel.DeleteNetNode(id, 1);
  EXPECT_FALSE(kernel.FindPadNet(Pin(1)));
  EXPECT_EQ(kernel.FindPadNet(Pin(2))->index, 1);
  kernel.AddNetNode(id, Pin(3), 0, 1);
  EXPECT_EQ(kernel.FindPadNet(Pin(2))->index, 2);
  EXPECT_EQ(kernel.FindNetNode(id, Pin(2))->marks, kNodeConnected);

  const NetId nameless = AddNet("", {});
  EXPECT_FALSE(kernel.FindNet("") || kernel.GetNetName(nameless));
}

// The drawn net gets the lowest free id, 1, and cannot move to 4 while that is taken. Deleting the
// old net leaves its trace behind, still naming id 4, so after the renumbering the net owns that
// trace and its own.
TEST_P(Nets, ANewNetTakesThePlaceOfTheOneItWasDrawnInto) {
  const NetId ground = AddNet("GND", {1}, NetId(4));
  const TraceId old_trace = AddTrace(ground, Layer::kSolder, {});
  const NetId drawn = AddNet("UN1", {1, 3});
  const TraceId new_trace = AddTrace(drawn, Layer::kSolder, {});
  EXPECT_EQ(drawn, NetId(1));
  EXPECT_EQ(kernel.FreeNetNumber("UN", 1), 2);
  EXPECT_EQ(kernel.FindPadNet(Pin(1))->net, ground) << "the older net holds a shared pin";
  EXPECT_FALSE(kernel.RenumberNet(drawn, ground));

  kernel.DeleteNet(ground);
  EXPECT_TRUE(kernel.RenumberNet(drawn, ground) && kernel.RenameNet(ground, "GND"));
  EXPECT_EQ(kernel.FindNet("GND")->node_count, 2);
  EXPECT_EQ(kernel.FindPadNet(Pin(3))->net, ground);
  EXPECT_EQ(kernel.FirstNetTrace(ground)->id, old_trace);
  EXPECT_EQ(kernel.NextNetTrace(old_trace, ground)->id, new_trace);
  EXPECT_FALSE(kernel.GetNet(drawn) || kernel.FindNet("UN1"));
}

TEST_P(Nets, ANumberIsFreeAgainOnceNoNetBearsIt) {
  for (const char* name : {"UN1", "UN2", "UN3", "UN5"}) AddNet(name, {});
  EXPECT_EQ(kernel.FreeNetNumber("UN", 1), 4);
  kernel.RenameNet(NetId(3), "CLK");
  EXPECT_EQ(kernel.FreeNetNumber("UN", 1), 3);
  kernel.DeleteNet(NetId(1));
  EXPECT_EQ(kernel.FreeNetNumber("UN", 1), 1);
  // The search starts at the number given: 5 is taken by UN5, which leaves 6. Under the prefix "N"
  // the same UN5 does not count, so 5 is free.
  EXPECT_EQ(kernel.FreeNetNumber("UN", 5), 6);
  EXPECT_EQ(kernel.FreeNetNumber("N", 5), 5);
}

TEST_P(Nets, AnIdThatATraceStillNamesIsNotGivenOut) {
  const NetId net = AddNet("A", {});
  const TraceId trace = AddTrace(net, Layer::kSolder, {});
  // The trace outlives its net and still names id 1. Were that id given out now, net B would
  // inherit the trace.
  kernel.DeleteNet(net);
  EXPECT_EQ(kernel.CreateNet("B"), NetId(2));
  kernel.DeleteTrace(trace);
  EXPECT_EQ(kernel.CreateNet("C"), net);
}

TEST_P(Nets, TheTreeGrowsFromTheFirstNodeOrFromThoseMarked) {
  const NetId net = AddNet("A", {1, 2, 3, 4});
  ASSERT_TRUE(kernel.BeginNetTree(net));
  EXPECT_EQ(kernel.GetNetTreeBox(), (Box{{0, 0}, {1010, 310}}));
  // From pin 1 the nearest is pin 3, at 100. Pin 2 then joins at pin 3, 900 away, and pin 4 at pin
  // 2.
  const TreeConnection step = *kernel.NextTreeConnection();
  EXPECT_EQ(std::pair(step.in_tree.at, step.added.at), std::pair(Point{0, 0}, Point{100, 0}));
  EXPECT_THAT(TreeSteps(), ElementsAre(Pair(2, 3), Pair(4, 2)));
  EXPECT_FALSE(kernel.FindMarkedNode(net, WithBits(kNodeConnected)) || kernel.NextNetId(net));

  // The marks on kTreeNet tell which nodes are in the tree. Clearing them and marking node 4
  // starts the growth again from there without a new BeginNetTree.
  kernel.SetNetNodeMarks(kTreeNet, ClearBits(kNodeConnected));
  kernel.SetNodeMarks(kTreeNet, 4, SetBits(kNodeConnected));
  EXPECT_THAT(TreeSteps(), ElementsAre(Pair(2, 4), Pair(3, 2), Pair(1, 3)));
  EXPECT_EQ(kernel.GetTreeNode(4)->at, (Point{1010, 310}));
  // The place asked for is 10 off in x and in y and still finds node 4; 40 off in x is too far.
  EXPECT_EQ(kernel.FindTreeNode({1000, 300})->index, 4);
  EXPECT_FALSE(kernel.FindTreeNode({1050, 300}));
}

TEST_P(Nets, ADanglingNodeIsAStrayAndLeavesAGapInTheTree) {
  // Pin 9 does not exist and pin 1 comes twice. Node 1 therefore has no place in the tree, which
  // starts at node 2, and node 4 joins first, at no distance. Once node 1 is deleted, the second
  // pin 1 has index 3 and is the next stray.
  const NetId net = AddNet("A", {9, 1, 2, 1});
  ASSERT_TRUE(kernel.BeginNetTree(net));
  EXPECT_FALSE(kernel.GetTreeNode(1) || kernel.SetNodeMarks(kTreeNet, 1, SetBits(1)));
  EXPECT_THAT(TreeSteps(), ElementsAre(Pair(4, 2), Pair(3, 2)));

  EXPECT_EQ(kernel.FindStrayNode(net)->index, 1);
  kernel.DeleteNetNode(net, 1);
  EXPECT_EQ(kernel.FindStrayNode(net)->index, 3);

  EXPECT_FALSE(kernel.BeginNetTree(AddNet("B", {9})));
  EXPECT_EQ(kernel.GetNetTreeBox(), Box{});
}

// The net with the negative id is found neither by name nor by pin. The swap gives the board net's
// node the other pin, with index and mark unchanged, and leaves the scratch net's node on pin 2.
TEST_P(Nets, PinsAreSwappedInBoardNetsOnly) {
  const NetId net = AddNet("A", {1});
  const NetId scratch = AddNet("GATE", {2}, NetId(-10010));
  kernel.SetAllNodeMarks(SetBits(kNodeConnected));
  EXPECT_FALSE(kernel.FindNet("GATE") || kernel.FindPadNet(Pin(2)));
  EXPECT_EQ(record().id, 0);

  kernel.SwapNetPins(Pin(1), Pin(2));
  const NetNode node = *kernel.FindPadNet(Pin(2));
  EXPECT_EQ(std::tuple(node.net, node.index, node.marks), std::tuple(net, 1, kNodeConnected));
  EXPECT_FALSE(kernel.FindPadNet(Pin(1)));
  EXPECT_EQ(kernel.GetNetNode(scratch, 1)->pin, Pin(2));
}

}  // namespace
}  // namespace etchwork
