// The services for traces, vias and nets, with bad numbers and full stores.
#include <gtest/gtest.h>

#include <random>

#include "host/board/database_file.h"
#include "host/services/drawing.h"
#include "kernel/codes/traces.h"
#include "support/dense_board.h"
#include "support/test_kernel.h"

namespace etchwork {
namespace {

TEST(HostileCopperCalls, NoneCrashesOrLeavesABoardThatCannotBeSaved) {
  constexpr Service kServices[] = {Service::kTraceOp, Service::kViaOp, Service::kNetOp};
  // The repeated ones and twos make numbers of existing records more likely, so that many calls
  // get past the first check and reach the work itself.
  constexpr Word kNumbers[] = {1, 1, 1, 2, 2, 4, 0, -1, -10000, kGreatestWord, kLeastWord};
  TestKernel kernel;
  BuildDenseBoard(kernel, 1);
  // With its default seed the generator gives the same calls in every run, so a failure can be
  // repeated.
  std::minstd_rand random;
  for (int attempt = 0; attempt < 20000; ++attempt) {
    std::vector<Word> arguments(1 + random() % 10);
    for (Word& word : arguments) word = kNumbers[random() % std::size(kNumbers)];
    // The first word picks the operation, from 0 to 64; the random number put there by the loop is
    // replaced.
    arguments[0] = random() % 65;
    kernel.host_kernel.CallByValue(kServices[random() % std::size(kServices)], arguments);
  }

  // The board left by the calls must still be fit for drawing, and must come back equal after
  // encoding and decoding.
  host::PictureShapes(kernel.state);
  const auto bytes = host::EncodeDatabase(kernel.state.database, kernel.state.slots);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(host::DecodeDatabase(*bytes).value().database == kernel.state.database);
}

TEST(HostileCopperCalls, AbsentIdsAndIndexesAreRefused) {
  TestKernel kernel;
  BuildDenseBoard(kernel, 1);
  // A copy, compared at the end to show that the refused calls changed nothing.
  const host::Database before = kernel.state.database;
  const TraceId trace(1);
  const NetId net(1);
  for (const int bad : {0, -2, kLeastWord, kGreatestWord}) {
    // A call in such a chain runs only if those before it returned false, so a pass means that
    // each one was made and refused.
    EXPECT_FALSE(kernel.GetTrace(TraceId(bad)) || kernel.DeleteTrace(TraceId(bad)) ||
                 kernel.DrawTrace(TraceId(bad)) || kernel.AttachTraceToNet(TraceId(bad), net));
    EXPECT_FALSE(kernel.GetVia(ViaId(bad)) || kernel.DeleteVia(ViaId(bad)) ||
                 kernel.DrawVia(ViaId(bad)) || kernel.MoveVia(ViaId(bad), {}));
    EXPECT_FALSE(kernel.GetNet(NetId(bad)) || kernel.DeleteNet(NetId(bad)) ||
                 kernel.DrawNetConnections(NetId(bad)) || kernel.AddNetNode(NetId(bad), {}, 0));
  }
  for (const int bad : {0, -1, kGreatestWord}) {
    EXPECT_FALSE(kernel.GetTracePoint(trace, bad) || kernel.NextTracePoint(trace, bad) ||
                 kernel.DeleteTracePoint(trace, bad) || kernel.SetPointValues(trace, bad, 1, 1));
    EXPECT_FALSE(kernel.GetNetNode(net, bad) || kernel.DeleteNetNode(net, bad) ||
                 kernel.SetNetNode(net, bad, {}, 0) || kernel.SetNodeMarks(net, bad, SetBits(1)));
  }
  // These numbers are valid but already taken, and creating must not replace what they hold.
  EXPECT_FALSE(kernel.CreateTrace(trace) || kernel.CreateNet("TWICE", net));
  EXPECT_FALSE(kernel.binding().Call(Service::kTraceOp, TraceCode::kTraceOp32, trace, 1));
  EXPECT_FALSE(kernel.binding().Call(Service::kTraceOp, TraceCode::kTraceOp19, trace));
  EXPECT_TRUE(kernel.state.database == before);
}

TEST(HostileCopperCalls, AFullStoreRefusesMore) {
  TestKernel kernel;
  // The first loop runs until no trace fits. The second needs trace 1 from it and fills that
  // single trace with points, which end one short of the number of traces.
  int traces = 0;
  int points = 0;
  while (kernel.CreateTrace()) ++traces;
  while (kernel.AddTracePoint(TraceId(1), {}, Layer::kSolder, 10)) ++points;
  EXPECT_EQ(traces, kGreatestWord);
  EXPECT_EQ(points, kGreatestWord - 1);
  EXPECT_EQ(kernel.CountTraces().usage, 1000);
  // The walk must end at the greatest number instead of stepping past it.
  EXPECT_FALSE(kernel.NextTraceId(TraceId(kGreatestWord)));
}

}  // namespace
}  // namespace etchwork
