// New names: for a picked component, for a range of numbers, or for all that have a prefix.

#include <cctype>
#include <set>
#include <utility>
#include <vector>

#include "editing/components/commands.h"
#include "modules/integrity.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::editing::components {
namespace {

// The prompt in RenumberComponents spells this number out, so the two must be changed together.
constexpr std::size_t kMostRenumbered = 2500;
constexpr char kNumberOutOfRange[] = "Components number out of range";

std::string TargetExists(const std::string& name) { return "Target " + name + " already exists"; }

// What stands in the way of the next `count` target names, if anything.
std::optional<std::string> TargetProblem(Kernel& kernel, const RenameSettings& settings,
                                         int count) {
  // Without a target prefix the names are typed one at a time, and RenameOne tests each as it
  // comes.
  if (settings.target_prefix == kNone) return std::nullopt;
  const auto names = NumberedNames(settings.target_prefix, settings.target_start, count, {});
  if (!names) return kNumberOutOfRange;

  for (const std::string& name : *names) {
    if (kernel.FindComponent(name)) return TargetExists(name);
  }
  return std::nullopt;
}

std::optional<std::string> RangeProblem(Kernel& kernel, const RenameSettings& settings) {
  // Both ends count: 3 to 7 is five numbers. An end one below the start gives 0 and is refused.
  const int count = settings.source_end - settings.source_start + 1;
  if (count < 1) return "Source END number less then START number";

  // The target block is as long as the source range. With sources 10 to 12, a target start of 8
  // covers 8 to 10 and overlaps, while 7 covers 7 to 9 and does not. An overlap matters only under
  // the same prefix, where a new name could be that of a source not yet renamed.
  const bool overlaps = settings.target_start <= settings.source_end &&
                        settings.target_start + count > settings.source_start;
  if (overlaps && settings.source_prefix == settings.target_prefix) {
    return "Target numbers framed by Source numbers";
  }
  // The whole width of the range is tested, so a taken target name is refused even if gaps among
  // the sources mean it would not be reached.
  return TargetProblem(kernel, settings, count);
}

// False when the user has been told why not.
bool RenameOne(ComponentEditor& editor, const Component& component) {
  RenameSettings& settings = editor.rename;
  const bool numbered = settings.target_prefix != kNone;
  const std::string name =
      numbered ? NumberedName(settings.target_prefix, settings.target_start)
               : NameIn(editor.dialogue.PromptLine("Old name " + component.name + " new name - "));
  if (name.empty()) {
    editor.dialogue.CancelCommand();
    return false;
  }
  // Callers test numbered targets beforehand, but a typed name is first seen here.
  if (editor.kernel.FindComponent(name)) {
    editor.dialogue.AlertMessage(TargetExists(name));
    return false;
  }

  editor.kernel.RenameComponent(component.id, name);
  NoteBoardChanged(editor.kernel);
  // Moves on only after a successful rename, so the next component, or the next command, takes the
  // following number.
  if (numbered) ++settings.target_start;

  const std::string report = component.name + " renamed to " + name;
  editor.kernel.ShowStatusText(report);
  editor.dialogue.ShowMessage(numbered ? report : "");
  return true;
}

void RenamePicked(ComponentEditor& editor) {
  // Tested before the pick, so that the user is not asked to select a component for a name that
  // can't be given.
  if (const auto problem = TargetProblem(editor.kernel, editor.rename, 1)) {
    return editor.dialogue.AlertMessage(*problem);
  }
  const auto pick = editor.AwaitPick("SELECT COMPONENT");
  if (!pick) return editor.dialogue.AlertMessage("Source not found");
  RenameOne(editor, pick->component);
}

void RenameRange(ComponentEditor& editor) {
  RenameSettings& settings = editor.rename;
  if (const auto problem = RangeProblem(editor.kernel, settings)) {
    return editor.dialogue.AlertMessage(*problem);
  }

  // Listed first, since a new name may itself lie in the range.
  std::vector<std::pair<int, Component>> sources;
  for (int number = settings.source_start; number <= settings.source_end; ++number) {
    const std::string name = NumberedName(settings.source_prefix, number);
    const auto source = editor.kernel.FindComponent(name);
    // A component found under a name that differs from the one asked for is not taken as a source.
    if (source && source->name == name) sources.emplace_back(number, *source);
  }
  if (sources.empty()) return editor.dialogue.AlertMessage("Source not found");

  for (const auto& [number, source] : sources) {
    // A refusal or an empty answer ends the run; the components renamed so far keep their new
    // names.
    if (!RenameOne(editor, source)) return;
    // Together with the target number that RenameOne advances, this lets a stopped run be taken up
    // where it ended. Sources 3 to 7 without a 5, going to 20, become 20, 21, 22 and 23: gaps are
    // closed. Afterwards the source start is 8 and the target start 24, so a repeat is refused by
    // RangeProblem, as 7 - 8 + 1 is 0.
    settings.source_start = number + 1;
    ShowSettings(editor);
  }
  const int total = static_cast<int>(sources.size());
  editor.dialogue.WarnMessage("Total renamed" + NumberText(total) + " components");
}

// Nothing for a component that takes no part in the renumbering.
std::optional<PlacedPart> PartToRenumber(Kernel& kernel, const Component& component,
                                         const RenumberSettings& settings) {
  if (!component.name.starts_with(settings.prefix)) return std::nullopt;
  // For a name that is just the prefix this reads the terminating null, which is no digit. The
  // cast is needed because isdigit is undefined for negative values. With prefix IC, IC12 takes
  // part and ICE1 does not.
  const auto after_prefix = static_cast<unsigned char>(component.name[settings.prefix.size()]);
  if (!std::isdigit(after_prefix)) return std::nullopt;

  const Placement placement = *kernel.GetComponentPlacement(component.id);
  const Box pads = kernel.GetPadBox(component.symbol, placement);
  // A component without pads has no pad box to take a centre from, and is left out whichever
  // reference point is set.
  if (pads.IsEmpty()) return std::nullopt;
  return PlacedPart{component.id, settings.by_centre ? pads.Centre() : placement.origin,
                    placement.mirrored};
}

// Splits the board's components in two: the parts to renumber, and the names of the rest, which
// remain in use.
struct Collection {
  std::vector<PlacedPart> parts;
  std::set<std::string> other_names;
  bool overflowed = false;
};

Collection CollectParts(Kernel& kernel, const RenumberSettings& settings) {
  Collection collection;
  for (const Component& component : kernel.Components()) {
    const auto part = PartToRenumber(kernel, component, settings);
    if (part && collection.parts.size() < kMostRenumbered) {
      collection.parts.push_back(*part);
    } else {
      // A matching part beyond the limit keeps its name, so that name has to be listed as in use
      // too.
      collection.other_names.insert(component.name);
      if (part) collection.overflowed = true;
    }
  }
  return collection;
}

}  // namespace

void RenameComponents(ComponentEditor& editor) {
  if (editor.rename.source_prefix == kNone) return RenamePicked(editor);
  RenameRange(editor);
}

void RenumberComponents(ComponentEditor& editor) {
  Dialogue& dialogue = editor.dialogue;
  const RenumberSettings& settings = editor.renumber;

  dialogue.ShowMessage("Component Sort");
  auto [parts, other_names, overflowed] = CollectParts(editor.kernel, settings);
  if (overflowed) dialogue.PromptLine("Only first 2500 Comps processed <Enter>");
  if (parts.empty()) {
    return dialogue.BeepMessage("Components with prefix " + settings.prefix + " not found");
  }
  // The parts' own old names are not in other_names, so they can be given out again. Running out
  // of numbers is found here, before the first rename, and leaves the board as it was.
  const auto names =
      NumberedNames(settings.prefix, settings.start_number, parts.size(), other_names);
  if (!names) return dialogue.BeepMessage(kNumberOutOfRange);
  SortForNumbering(parts, settings.order);

  dialogue.ShowMessage("Renumbering ...");
  // Sorting has put the parts in numbering order, so rank picks the name. There is no test for an
  // existing name as in RenameOne, since a new name may be one that a later part still bears.
  for (std::size_t rank = 0; rank < parts.size(); ++rank) {
    editor.kernel.RenameComponent(parts[rank].id, (*names)[rank]);
  }
  NoteBoardChanged(editor.kernel);
  dialogue.WarnMessage("Renumbering completed");
}

}  // namespace etchwork::editing::components
