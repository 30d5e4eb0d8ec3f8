// Giving the reference to new components, singly or in a grid, and to one that is there.

#include <algorithm>

#include "editing/components/commands.h"
#include "editing/components/reference.h"
#include "modules/integrity.h"
#include "modules/units.h"
#include "platform/number_text.h"

namespace etchwork::editing::components {
namespace {

constexpr int kMostColumns = 170;
// One inch, the upper limit that AskGap prints in either unit.
constexpr int kWidestGap = kMilsPerInch;

// Finds the net by its numbered name or makes it. Only a new net gets the supply and edited marks;
// nothing is returned when it cannot be made.
std::optional<NetId> SupplyNet(Kernel& kernel, int supply) {
  const std::string name = NumberedName(kSupplyNetPrefix, supply);
  if (const auto known = kernel.FindNet(name)) return known->id;
  const auto net = kernel.CreateNet(name);
  if (net) kernel.SetNetFlags(*net, SetBits(kNetSupply | kNetEdited));
  return net;
}

void JoinSupplyNets(Kernel& kernel, ComponentId component, DeviceId device) {
  for (const DevicePin& supply_pin : kernel.DevicePins(device, kLayoutElement)) {
    const PinId pin{component, supply_pin.pad};
    // A pin already in a net keeps it, which matters when ChangeReference calls this for a
    // component that is wired.
    if (kernel.FindPadNet(pin)) continue;
    if (const auto net = SupplyNet(kernel, supply_pin.supply)) kernel.AddNetNode(*net, pin, 0);
  }
}

// Zero means all copies in one row, as PlaceGrid reads it. While the current value is 0 an empty
// answer is not accepted, so zero has to be typed.
int AskColumns(Dialogue& dialogue, int current) {
  for (;;) {
    const Answer answer = dialogue.PromptLine("NUMBER OF COLUMNS " + NumberText(current) + " -");
    if (answer.empty() && current != 0) return current;
    const double columns = answer.Number().value_or(-1);
    // Tested before the fraction is cut off, so 170.5 is refused and not taken as 170.
    if (columns >= 0 && columns <= kMostColumns) return Truncate(columns);
  }
}

// The user types in the units of the setup, and the result is in mils. Text that is no number
// becomes -1, falls below the range and brings the prompt back; an empty answer keeps the current
// gap.
int AskGap(ComponentEditor& editor, const std::string& label, int current) {
  const Units units = UnitsSetup(editor.kernel);
  const std::string prompt =
      label + (units.inches ? " (.0 - 1.000 inch )- " : " (.0 - 25.4 mm) - ");
  for (;;) {
    const Answer answer = editor.dialogue.PromptLine(prompt);
    if (answer.empty()) return current;
    const int gap = units.Typed(answer.Number().value_or(-1));
    if (gap >= 0 && gap <= kWidestGap) return gap;
  }
}

// Here and below, the user is told of a failure.
std::optional<std::string> AskNewName(ComponentEditor& editor) {
  const std::string name = NameIn(editor.dialogue.PromptLine("COMPONENT NAME -"));
  if (name.empty()) {
    editor.dialogue.CancelCommand();
  } else if (editor.kernel.FindComponent(name)) {
    editor.dialogue.AlertMessage(name + " already defined");
  } else {
    return name;
  }
  return std::nullopt;
}

// Without a prefix the user is asked for each name. With one, the search begins at the same start
// number each time, and moves on because the component made with the last name now occupies it.
std::optional<std::string> NextName(ComponentEditor& editor) {
  const PlacementSettings& settings = editor.placement;
  if (settings.prefix == kNone) return AskNewName(editor);

  const auto number = editor.kernel.FreeComponentNumber(settings.prefix, settings.start_number);
  if (number) return NumberedName(settings.prefix, *number);
  editor.dialogue.AlertMessage("Prefix area from START NB. used");
  return std::nullopt;
}

// Nothing when no name was found or the component could not be made; the user has then been told,
// so callers just stop.
std::optional<ComponentId> NewComponent(ComponentEditor& editor, const ComponentType& type,
                                        Point origin) {
  const auto name = NextName(editor);
  if (!name) return std::nullopt;
  const auto component = CreateOrUpdateComponent(editor.kernel, *name, type, origin);
  if (!component) editor.dialogue.AlertComponentLimit();
  return component;
}

void PlaceOne(ComponentEditor& editor, const ComponentType& type, Point origin) {
  const auto component = NewComponent(editor, type, origin);
  if (!component) return;

  // Done before the drag, whose constructor collects the nets of the pins, so the supply
  // connections follow the cursor too.
  JoinSupplyNets(editor.kernel, *component, type.device);
  NoteBoardChanged(editor.kernel);
  const PinId first_pin{*component, 1};
  editor.ShowComponentLine(first_pin);
  // Refusing this drag puts the component back at `origin`; it is not removed from the board.
  DragComponent(editor, first_pin);
}

// Never less than a step of the grid, or the copies would lie on each other.
Point PitchOf(Kernel& kernel, const Box& box, Point gap) {
  const int grid = CurrentGrid(kernel);
  // Snapped to the grid, so that with a start on the grid the further copies stay on it as well.
  const Point pitch = kernel.SnapPoint({}, box.Size() + gap, grid);
  return {std::max(pitch.x, grid), std::max(pitch.y, grid)};
}

// The repeat count runs down, so that after a stop it tells how many are still to be placed.
void PlaceGrid(ComponentEditor& editor, const ComponentType& type, Point start) {
  Kernel& kernel = editor.kernel;
  PlacementSettings& settings = editor.placement;
  const Box board = kernel.GetBoardOutline().value_or(BoardOutline{}).box;
  const int count = settings.repeat_count;
  // Zero columns become one row of all copies, which also keeps the divisor below from being zero.
  const int columns = settings.columns == 0 ? count : settings.columns;

  // Known only after the first copy exists and its box can be measured. Copy 0 does not need it,
  // as it stands at column 0 and row 0.
  Point pitch;
  for (int copy = 0; copy < count; ++copy) {
    // Set before the copy is tried: if the third of 5 fails, 3 remain. A full run leaves 1, so the
    // next placement is a single one.
    settings.repeat_count = count - copy;
    // With 3 columns, copy 4 goes to column 1 of row 1.
    const Point origin = start + Point{copy % columns * pitch.x, copy / columns * pitch.y};
    const auto component = NewComponent(editor, type, origin);
    if (!component) return;

    const Box box =
        kernel.GetComponentBox1(*component)->Joined(*kernel.GetComponentBox2(*component));
    // Joining leaves the board's box unchanged only if the component lies wholly within it. The
    // test comes before the supply nets are joined, so the copy can be removed without having made
    // any; earlier copies stay.
    if (board.Joined(box) != board) {
      RemoveComponent(kernel, *component);
      return editor.dialogue.AlertMessage("Attempt to place outside board");
    }
    if (copy == 0) pitch = PitchOf(kernel, box, settings.gap);
    JoinSupplyNets(kernel, *component, type.device);
    NoteBoardChanged(kernel);
  }
  editor.Complete();
}

int PinCount(Kernel& kernel, const Component& component) {
  return kernel.GetSymbol(component.symbol).value_or(Symbol{}).pad_count;
}

}  // namespace

// Repeated placing needs a prefix because the names are then made without asking. The answers
// about columns and gaps are stored in the settings and serve as defaults the next time.
void PlaceComponents(ComponentEditor& editor, Point cursor) {
  const auto type = RequireReference(editor);
  if (!type) return;

  PlacementSettings& settings = editor.placement;
  const bool repeated = settings.repeat_count > 1;
  if (repeated) {
    if (settings.prefix == kNone) {
      return editor.dialogue.AlertMessage("FOR REPET PREFIX MUST BE DEFINED");
    }
    settings.columns = AskColumns(editor.dialogue, settings.columns);
    settings.gap.x = AskGap(editor, "X Gap", settings.gap.x);
    settings.gap.y = AskGap(editor, "Y Gap", settings.gap.y);
  }

  // Marks left from before would be taken for the special nets made here.
  editor.kernel.SetAllNetFlags(ClearBits(kNetEdited));
  const Point origin = editor.kernel.SnapPoint({}, cursor, CurrentGrid(editor.kernel));
  if (repeated) return PlaceGrid(editor, *type, origin);
  PlaceOne(editor, *type, origin);
}

// Settles the reference first, and looks for a component under the cursor only when there is one.
// `before` is a copy from the pick, so it still tells the old symbol and device after the update.
void ChangeReference(ComponentEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const auto type = RequireReference(editor);
  const auto pick = type ? editor.PickAt(cursor) : std::nullopt;
  if (!pick) return;

  const Component& before = pick->component;
  if (!UpdateComponent(kernel, before, *type)) return editor.dialogue.AlertSymbolLimit();
  const Component after = *kernel.GetComponent(before.id);
  if (after.symbol == before.symbol && after.device == before.device) {
    return editor.dialogue.WarnMessage(before.name + " not changed");
  }

  const int pin_count = PinCount(kernel, after);
  // Pins above the new count are gone from the symbol, so they must leave their nets: going from
  // 16 pins to 14 detaches from pin 15 on.
  if (pin_count < PinCount(kernel, before)) DetachPinsFrom(kernel, {after.id, pin_count + 1});
  // Comes after the detaching, and joins only pins that have no net.
  if (after.device != before.device) JoinSupplyNets(kernel, after.id, after.device);
  NoteBoardChanged(kernel);
  editor.dialogue.WarnMessage(before.name + " changed to " + *editor.placement.reference);
}

}  // namespace etchwork::editing::components
