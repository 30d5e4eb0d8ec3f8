/*
 * Sends a straight line for each connection of a net that is still open, then marker boxes for its
 * nodes, straight to the caller's sink. ConnectionShapes ends with the nodes marked as failed, so
 * their boxes come after the lines.
 */
#include "host/scene/net_shapes.h"

#include "host/board/connections.h"
#include "platform/text_screen.h"

namespace etchwork::host {

std::vector<const StoredNet*> NetsOfSet(const Database& database, int set) {
  if (set == 0) set = kNetShown;
  std::vector<const StoredNet*> nets = database.nets.BoardNets();
  // One shared bit is enough to keep a net; it need not have the whole set.
  std::erase_if(nets, [set](const StoredNet* net) { return (net->flags & set) == 0; });
  return nets;
}

void ConnectionShapes(const Database& database, const StoredNet& net, const ShapeSink& sink) {
  for (const auto& [from, to] : OpenConnections(database, net)) {
    sink({.kind = ShapeKind::kLine, .at = from, .extent = to - from, .colour = kLightGrey});
  }
  NodeMarkerShapes(database, net, {.colour = kLightRed}, WithBits(kNodeFailed), sink);
}

void NodeMarkerShapes(const Database& database, const StoredNet& net, NodeMarker marker,
                      FlagTest marks, const ShapeSink& sink) {
  for (int index = 1; index <= net.NodeCount(); ++index) {
    if (!marks.Matches(net.At(index).marks)) continue;
    // A node whose position cannot be found gets no marker, and the rest go on.
    if (const std::optional<Point> at = NodePosition(database, net, index)) {
      sink({.kind = ShapeKind::kMarkerBox,
            .at = *at,
            .extent = {marker.reach, marker.reach},
            .colour = marker.colour});
    }
  }
}

}  // namespace etchwork::host
