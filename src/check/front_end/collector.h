// Gathers all the copper of one layer as pads and segments. It changes nothing on the board.
#pragma once

#include <set>
#include <vector>

#include "check/check_records.h"
#include "check/front_end/check_settings.h"

namespace etchwork::check {

// None when it is in no net.
NetId NetOfPin(Kernel& kernel, PinId pin);

// A copper area's net is the one that its name text names.
NetId NetOfPlane(Kernel& kernel, SymbolId plane);

class Collector {
 public:
  Collector(Kernel& kernel, const CheckSettings& settings, Layer layer);

  void CollectPads();      // With the conductors that are linked to them.
  void CollectTraces();    // With their vias.
  void CollectFreeVias();  // Those that CollectTraces has left.
  void CollectPlanes();
  void CollectFreeConductors();
  void CollectTextBoxes();

  const LayerCopper& copper() const { return copper_; }

 private:
  void CollectTraceVia(const TracePoint& point, int net);
  void CollectSymbolShapes(SymbolId symbol, int net);
  void AddPad(const CheckPad& pad);
  void AddSegment(const CheckTrace& trace);
  void AddElement(const SymbolElement& element, int net);  // Arcs as chords.
  std::vector<SymbolElement> ConductorsOf(const Component& part);
  int NetNumber(NetId net);
  int FreshNetNumber();

  Kernel& kernel_;
  CheckWindow window_;
  Layer layer_;
  double arc_tolerance_;
  int via_size_;
  int fresh_number_count_ = 0;
  std::set<ViaId> vias_on_traces_;
  LayerCopper copper_;
};

}  // namespace etchwork::check
