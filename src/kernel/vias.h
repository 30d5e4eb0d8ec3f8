// Vias. Each goes through all layers and has the sizes of the via defaults; its net is that of a
// trace with a point on it.
#pragma once

#include <optional>

#include "kernel/binding.h"
#include "kernel/pads.h"
#include "kernel/pages.h"
#include "kernel/walk.h"

namespace etchwork {

inline constexpr int kViaDrillClass = 1;
inline constexpr int kViaMarked = 64;

struct Via {
  ViaId id;
  Point at;
  int flags = 0;
  int tag = 0;  // Only carried through the ASCII database.
  PageId page;

  bool operator==(const Via&) const = default;
};

// Calls that range over vias see those of the current page, in ascending order of id.
class ViaCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  std::optional<ViaId> CreateVia(Point at);
  bool DeleteVia(ViaId via);  // Points on it dangle.
  bool DeleteViaAtIndex(ViaId via);
  bool RenumberVia(ViaId via, ViaId new_id);  // Points are not rewritten.
  bool MoveVia(ViaId via, Point to);
  bool SetViaTag(ViaId via, int tag);
  bool SetViaFlags(ViaId via, FlagChange change);
  void SetAllViaFlags(FlagChange change);

  std::optional<Via> GetVia(ViaId via);
  std::optional<Via> NextViaId(ViaId after);
  std::optional<Via> NextViaFiltered(ViaId after, FlagTest test);
  std::optional<Via> NextViaOnLayer(ViaId after, Layer layer);
  std::optional<Via> NextViaOnLayers(ViaId after);
  std::optional<Via> FindViaInBox(const PickWindow& window, ViaId after = {});  // By its centre.
  Walk<Via> Vias(FlagTest test = {});
  Walk<Via> ViasOnLayer(Layer layer);
  int CountVias(PageId page = kBoardPage);

  // The pads are round.
  PadSizes GetViaDefaults();
  void SetViaDefaults(const PadSizes& sizes);

  bool DrawVia(ViaId via);
  bool PlotVia(ViaId via);
  void DrawAllVias(PageId page = kBoardPage);
};

}  // namespace etchwork
