// Works out which net new copper belongs to. It starts in a net of its own, which takes in the
// nodes of every net that is touched; at the finish these nets become one. Until then the other
// nets are as they were, so giving up loses nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork::editing {

inline bool IsNamed(const Net& net) { return (net.flags & (kNetNamed | kNetSupply)) != 0; }

// A fixed net keeps its identity: it is never merged into another.
inline bool IsFixed(const Net& net) { return IsNamed(net) || (net.flags & kNetBusMember) != 0; }

// Named "UN" and the lowest free number.
std::optional<NetId> CreateUnnamedNet(Kernel& kernel);

// What touching a net would mean.
struct NetClaim {
  enum class Kind {
    kSettled,   // No net, or one that is part of ours already.
    kQuestion,  // To be put to the user; a yes is followed by NetAssignment::Take.
    kConflict,  // A second fixed net.
  };

  Kind kind = Kind::kSettled;
  std::string text;  // The question or the complaint.
};

class NetAssignment {
 public:
  // Makes the new net and puts it on display. Nothing when there is no room for it.
  static std::optional<NetAssignment> Begin(Kernel& kernel);

  NetId current() const { return current_; }
  const std::vector<NetId>& merged() const { return merged_; }  // The target among them.

  NetClaim ClaimOn(NetId found) const;
  void Take(NetId found);

  // For copper that has a net already. Unless a fixed net is taken, the result is that net again.
  void TakeOwn(NetId own);

  // Gives the node these marks, and tells whether the pin is new to the net.
  bool AddPin(PinId pin, int marks);

  // One of these two ends it. The first gives the net that remains, with all nodes and traces.
  NetId Finish();
  void Abandon();

 private:
  NetAssignment(Kernel& kernel, NetId current) : kernel_(&kernel), current_(current) {}

  void RestoreDisplay();

  Kernel* kernel_;
  NetId current_;
  NetId target_;  // The fixed net.
  NetId own_;
  std::vector<NetId> merged_;
};

}  // namespace etchwork::editing
