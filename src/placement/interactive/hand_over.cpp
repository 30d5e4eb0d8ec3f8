/*
 * Leaves the board data for the automatic placer and then chains to it. One file takes the
 * component flags, zones and setup; the nets go into extended memory, and a second file takes the
 * handles of those blocks. Control does not come back from here: when either part fails, the
 * interactive placer is started instead.
 */
#include "placement/interactive/hand_over.h"

#include "modules/settings_file.h"
#include "placement/interactive/prefixes.h"
#include "placement/interactive/settings.h"
#include "placement/net_blocks.h"
#include "placement/placer_files.h"

namespace etchwork::placement {
namespace {

constexpr std::string_view kSupplyNetPrefix = "SPL";

// Components and nets share one table of words, indexed by number, so a single word can carry the
// flags of both.
ComponentFlagTable BuildComponentTable(Kernel& kernel) {
  ComponentFlagTable flags;
  for (const Component& component : kernel.Components()) {
    const auto placement = kernel.GetComponentPlacement(component.id);
    // A component that has no placement, or whose number is outside the tables, is neither flagged
    // nor counted.
    if (!placement || !IsInTables(component.id)) continue;

    flags.Change(component.id, SetBits(placement->flags & kComponentLocked ? kFixed : kPresent));
    flags.Change(component.id, SetBitsIf(placement->mirrored, kMirrored));
    ++flags.component_count();
  }

  for (const Net& net : kernel.Nets(WithoutBits(kNetBus))) {
    if (net.id.number() >= kHighestNumber) continue;

    flags.Change(net.id, SetBits(kListedNet));
    // A net named SPL1, for example, gets both flags: it is listed and ignored.
    flags.Change(net.id, SetBitsIf(net.name.starts_with(kSupplyNetPrefix), kIgnoredNet));
  }
  return flags;
}

// Classifies the shape as it is before any turn, but keeps the mirroring. A symbol whose ordinary
// elements give an empty box is measured by its pads.
PlacementMode ModeInGroup(Kernel& kernel, const Component& component, int group) {
  const auto placement = kernel.GetComponentPlacement(component.id);
  const Placement unturned{.mirrored = placement && placement->mirrored};

  Box body = kernel.GetElementBox(component.symbol, kOrdinaryElement, unturned);
  if (body.IsEmpty()) body = kernel.GetPadBox(component.symbol, unturned);
  return OrientationCode(body, unturned.mirrored, static_cast<OrientationGroup>(group));
}

void ApplyPrefixes(Placer& placer, ComponentFlagTable& flags) {
  const std::vector<Component> components = placer.kernel.Components().ToVector();

  placer.console.ShowMessage("Please wait ... grid's prefixes processing.");
  for (const Component& component : components) {
    const auto grid = GroupOfName(placer.setup.grid_prefixes, component.name);
    // The number 0 means that no grid prefix matches the name.
    flags.SetGridNumber(component.id, grid.value_or(0));
  }

  // In the file every word that is in use has a mode, even if only a net uses it.
  placer.console.ShowMessage("Please wait ... orientation's prefixes processing.");
  // This pass has to run before the one over the components: there a matching prefix replaces the
  // general mode, which would otherwise overwrite it.
  for (int number = 1; number <= kHighestNumber; ++number) {
    if (flags.words()[number] != 0) flags.SetMode(ComponentId(number), PlacementMode::kAnyTurn);
  }
  for (const Component& component : components) {
    if (const auto group = GroupOfName(placer.setup.orientation_prefixes, component.name)) {
      flags.SetMode(component.id, ModeInGroup(placer.kernel, component, *group));
    }
  }
  placer.console.ClearMessage();
}

bool WritePlacerPld(Placer& placer, const ComponentFlagTable& flags) {
  const std::string bytes = PackHandOver({flags, placer.setup.zones, placer.setup});
  if (placer.files.WriteFile(ProgramFile(placer.kernel, kHandOverFile), bytes)) return true;

  placer.console.ShowMessage("Insufficient space on disk");
  return false;
}

bool LeaveNetBlocks(Placer& placer) {
  Console& console = placer.console;
  console.ShowMessage("Prepare extended memory ...");

  const auto built = BuildXmsConnectivity(placer.kernel, placer.extended_memory);
  if (const auto* failure = std::get_if<BlockFailure>(&built)) {
    if (*failure == BlockFailure::kNoRoom) console.Complain("Insufficient XMS memory ... (HIT)");
    if (*failure == BlockFailure::kTooManyPads) console.Complain("Too many pads ... (HIT)");
    return false;
  }

  // On success the blocks stay allocated, and the handle file is the record of them that is left
  // behind. If it cannot be written, they are freed here, or the memory would stay taken with no
  // record of its handles.
  const NetBlocks blocks = std::get<NetBlocks>(built);
  if (placer.files.WriteFile(ProgramFile(placer.kernel, kHandleFile), PackHandles(blocks)))
    return true;

  FreeBlocks(placer.extended_memory, blocks);
  return false;
}

[[noreturn]] void StartAgain(Console& console, std::string_view reason) {
  console.Complain(reason);
  console.ChainTo(kInteractivePlacer);
}

}  // namespace

void StartAutoPlacer(Placer& placer) {
  Console& console = placer.console;
  SaveSetup(placer);
  // Must precede the tables, which are built from the kernel's full component list and would
  // otherwise include the temporary carrier.
  placer.display.Remove();

  ComponentFlagTable flags = BuildComponentTable(placer.kernel);
  ApplyPrefixes(placer, flags);
  // StartAgain does not return, so neither the net blocks nor the automatic placer are reached
  // after a failure here.
  if (!WritePlacerPld(placer, flags)) StartAgain(console, "Can't open temporary file ...(HIT)");
  if (!LeaveNetBlocks(placer)) StartAgain(console, "Can't find extended memory ... <HIT>");
  console.ChainTo("MURDANE3.exe");
}

}  // namespace etchwork::placement
