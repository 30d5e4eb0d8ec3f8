/*
 * Runs automatic placement with nets asked of the kernel pin by pin, through the Method that is
 * handed to the shared AutoPlacerMain. The Method also picks the first component and widens the
 * search radius in equal steps. When the placer is through, control passes to the interactive one
 * and does not come back.
 */
#include "placement/automatic/murdane2.h"

#include "placement/automatic/auto_placer.h"
#include "placement/components.h"
#include "placement/placer_files.h"

namespace etchwork::placement {
namespace {

std::vector<NetId> NetsFromKernel(Kernel& kernel, ComponentId component) {
  std::vector<NetId> nets_of_pins;
  const int pin_count = PinCount(kernel, component);
  for (int pin = 1; pin <= pin_count; ++pin) {
    if (const auto node = kernel.FindPadNet({component, pin})) nets_of_pins.push_back(node->net);
  }
  return DistinctNets(nets_of_pins);
}

// Of those with equally many nets a later one wins, unless it has no more pins than nets.
ComponentId LastWithMostNets(std::span<const Part> parts) {
  ComponentId choice;
  int most_nets = 0;
  for (const Part& part : parts) {
    const auto net_count = static_cast<int>(part.nets.size());
    // Until a part with nets has been met, each part replaces the choice. With 3 as the most so
    // far, a part of 3 nets and 3 pins fails 3 > 3, while one of 3 nets and 4 pins takes over.
    if (most_nets == 0 || (part.pin_count > most_nets && net_count >= most_nets)) {
      choice = part.id;
      most_nets = net_count;
    }
  }
  return choice;
}

}  // namespace

void RunMurdane2(Machine& machine) {
  Console console(machine);
  OpenAutoPlacer(console, "MURDANE2");

  const Method method{
      .nets_of = [&](ComponentId component) { return NetsFromKernel(console.kernel(), component); },
      .choose_first = LastWithMostNets,
      .wider_radius = [](int radius) { return radius + kRadiusStep; },
      .no_first_message = "All components are placed ...",
      .repeat_message = "This function already was activated ...",
  };
  AutoPlacerMain(console, machine.files, kHandOverFile, method);
  console.ChainTo(kInteractivePlacer);
}

}  // namespace etchwork::placement
