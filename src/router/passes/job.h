// What a pass works on, and its one way to the board and the user.
#pragma once

#include <string_view>

#include "router/field/routing_field.h"
#include "router/search/route_parameters.h"
#include "router/tables/tables.h"

namespace etchwork::router {

// Whether the user watches one net change, or the whole picture is redrawn after the pass.
enum class Shown { kNo, kYes };

class BoardLink {
 public:
  virtual ~BoardLink() = default;

  // The board database.
  virtual void WriteRoutedBranch(const NetRecord& net, const BranchRecord& branch, Shown shown) = 0;
  virtual void MarkNodeConnected(const NetRecord& net, int node) = 0;

  // Its traces and their vias. When that fails, the user has been told and nothing is changed.
  [[nodiscard]] virtual bool DeleteNetCopper(const NetRecord& net, Shown shown) = 0;

  // The screen.
  virtual int TrackWidth(const NetRecord& net) = 0;
  virtual void ShowMessage(std::string_view text) = 0;
  virtual void ShowError(RouterError error) = 0;  // Waits for a key.
  virtual void ShowConnection(const Segment& line, bool shown) = 0;
  virtual void ShowRepair(const Segment& leg) = 0;
  void ClearMessage() { ShowMessage(""); }

  // The keyboard, on which any key stops a pass.
  virtual bool TakeKey() = 0;
  virtual void FlushKeys() = 0;
};

struct Job {
  Tables& tables;
  RoutingField& field;
  RouteParameters& parameters;
  BoardLink& board;
};

}  // namespace etchwork::router
