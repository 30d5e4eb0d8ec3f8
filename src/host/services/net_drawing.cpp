// NetOp: the drawing calls.
#include "host/scene/net_shapes.h"
#include "host/services/drawing.h"
#include "host/services/nets.h"

namespace etchwork::host {
namespace {

using enum NetCode;

bool DrawNetConnections(KernelState& state, Call& call) {
  const Database& database = state.database;
  const auto id = call.Take<NetId>();
  if (!database.nets.Find(id)) return false;

  // The function holds the id rather than a pointer and looks the net up at each run, so a run
  // after the net is deleted gives no shapes.
  DrawObject(state, call, [&database, id](const DrawingStyle&, const ShapeSink& sink) {
    if (const StoredNet* net = database.nets.Find(id)) ConnectionShapes(database, *net, sink);
  });
  return true;
}

// So that switching the connections off leaves none that were drawn singly.
void ForgetSingleNets(KernelState& state, int set) {
  for (const StoredNet* net : NetsOfSet(state.database, set)) {
    // This key must match the words of the call that drew the net: ServeNetOp takes the code and
    // DrawNetConnections the id, so net 7 is filed under kNetOp40 and 7.
    state.picture.Forget(
        {Service::kNetOp, {static_cast<Word>(kNetOp40), LowWord(net->id.number())}});
  }
}

bool DrawConnectionSet(KernelState& state, Call& call) {
  const Database& database = state.database;
  const int set = call.TakeNumber();
  // Only the erasing pen forgets the single nets, and it does so before the set itself is handed
  // on.
  if (state.picture.pen() == Pen::kErase) ForgetSingleNets(state, set);

  DrawObject(state, call, [&database, set](const DrawingStyle&, const ShapeSink& sink) {
    for (const StoredNet* net : NetsOfSet(database, set)) ConnectionShapes(database, *net, sink);
  });
  return true;
}

// The arguments come as net, colour, reach and flag test. The net is looked up once they are
// taken, and again inside the function, which copies the marker and the test but refers to the
// database.
bool DrawNodeMarkers(KernelState& state, Call& call) {
  const Database& database = state.database;
  const auto id = call.Take<NetId>();
  const NodeMarker marker{.colour = call.TakeNumber(), .reach = call.TakeNumber()};
  const FlagTest marks = call.TakeFlagTest();
  if (!database.nets.Find(id)) return false;

  DrawObject(state, call, [=, &database](const DrawingStyle&, const ShapeSink& sink) {
    const StoredNet* net = database.nets.Find(id);
    if (net) NodeMarkerShapes(database, *net, marker, marks, sink);
  });
  return true;
}

}  // namespace

bool ServeNetDrawing(KernelState& state, NetCode code, Call& call) {
  switch (code) {
    case kNetOp40:
      return DrawNetConnections(state, call);
    case kNetOp41:
      return DrawConnectionSet(state, call);
    case kNetOp42:
      return DrawNodeMarkers(state, call);
    default:
      return false;
  }
}

}  // namespace etchwork::host
