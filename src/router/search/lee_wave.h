// The Lee wave: floods the field from the copper of one group of a net until it meets other copper
// of that net. The labels that it leaves lead the trace search back.
#pragma once

#include <vector>

#include "router/field/routing_field.h"
#include "router/tables/net_record.h"

namespace etchwork::router {

inline constexpr int kSourceLabel = 1;
inline constexpr int kLastLabel = 3;

// Three labels in turn are enough to tell the step before from the step after.
constexpr int LabelAfter(int label) { return label == kLastLabel ? kSourceLabel : label + 1; }
constexpr int LabelBefore(int label) { return label == kSourceLabel ? kLastLabel : label - 1; }

// Its labels and marks stay in the field for as long as it lives. The net must be lifted.
class LeeWave {
 public:
  LeeWave(RoutingField& field, const NetRecord& net, int source_group, int width);
  LeeWave(const LeeWave&) = delete;
  LeeWave& operator=(const LeeWave&) = delete;
  ~LeeWave() { field_.ResetWave(); }

  // The targets of the first step that reaches any, or none when the wave dies out.
  std::vector<Place> ExpandWave();

 private:
  struct FrontLists {
    std::vector<Place> hor;
    std::vector<Place> ver;
  };

  void MarkConnectionNodes(const NetRecord& net, int source_group);
  void MarkConnectionTraces(const NetRecord& net, int source_group);
  void MarkTrackCell(Place place, bool is_source);
  void Mark(Place place, bool is_source);

  void Spread(const std::vector<Place>& front, std::vector<Place>& next);
  void ChangeLayer(const std::vector<Place>& front, std::vector<Place>& next);
  bool HasRoom(Place place) const;
  void Take(Place place, std::vector<Place>& next);

  RoutingField& field_;
  int width_;
  int band_ = ClearanceBand(width_);
  FrontLists front_;
  std::vector<Place> targets_;
  int label_ = kSourceLabel;
};

}  // namespace etchwork::router
