// The two menus that tell about a pin, and go on to each further pin that is clicked.

#include <utility>

#include "editing/components/commands.h"
#include "modules/units.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::editing::components {
namespace {

constexpr MenuItem kInchesItem{kPadDataMenu, 17};
constexpr MenuItem kMillimetresItem{kPadDataMenu, 18};
constexpr MenuItem kCategoryField{kPadDataMenu, 2};
constexpr int kSizeWidth = 7;

// Ties each caption item of the pad menu to the size it shows, so that one loop fills them all and
// a further size needs only another row.
constexpr std::pair<int, int PadSizes::*> kSizeFields[] = {
    {15, &PadSizes::component_mask}, {13, &PadSizes::component_layer},
    {11, &PadSizes::middle_layers},  {9, &PadSizes::solder_layer},
    {7, &PadSizes::solder_mask},     {4, &PadSizes::hole},
};

constexpr MenuItem kDeviceField{kPinDataMenu, 17};
constexpr MenuItem kGateField{kPinDataMenu, 15};
constexpr MenuItem kComponentField{kPinDataMenu, 12};
constexpr MenuItem kSymbolField{kPinDataMenu, 10};
constexpr MenuItem kSchematicField{kPinDataMenu, 7};
constexpr MenuItem kGateNameField{kPinDataMenu, 5};
constexpr MenuItem kSwapLevelField{kPinDataMenu, 2};

// Sizes pass through `units` before they are shown; the hole category is no length and is printed
// as it stands.
void ShowPadFields(Kernel& kernel, const PadSizes& sizes, const Units& units) {
  kernel.SelectMenuItem(units.inches ? kInchesItem : kMillimetresItem);
  for (const auto& [item, size] : kSizeFields) {
    kernel.SetCaption({kPadDataMenu, item},
                      RightAligned(FormatNumber(units.Shown(sizes.*size), 3), kSizeWidth));
  }
  kernel.SetCaption(kCategoryField, "   " + NumberText(sizes.hole_category));
}

// Goes in two steps: the element links the component and its group to a schematic component, whose
// id is in `a`, and that one has the name. If either step finds nothing the result is kNone.
std::string SchematicNameOf(Kernel& kernel, ComponentId component, int group) {
  const auto element = kernel.GetSchematicComponentElement(LinkOf(component), group);
  const auto gate =
      element ? kernel.GetSchematicComponent(SchematicComponentId(element->a)) : std::nullopt;
  return gate ? gate->name : kNone;
}

// A pin that belongs to no gate gets kNone for the gate, the schematic name and the gate name, but
// may still have a swap level.
void ShowPinFields(Kernel& kernel, const Pick& pick) {
  const Component& component = pick.component;
  kernel.SetCaption(kDeviceField, ReferenceOf(kernel, component));
  kernel.SetCaption(kComponentField, component.name);
  kernel.SetCaption(kSymbolField, SymbolNameOf(kernel, component));

  const auto gate = kernel.GetPinGate(component.device, pick.pin.number);
  const auto group = gate ? kernel.GetDeviceElement(component.device, gate->element) : std::nullopt;
  kernel.SetCaption(kGateField, gate ? NumberText(gate->element) : kNone);
  kernel.SetCaption(kSchematicField,
                    gate ? SchematicNameOf(kernel, component.id, gate->element) : kNone);
  kernel.SetCaption(kGateNameField, group ? group->symbol_name : kNone);

  // Pins outside the gates are looked up under kLayoutElement, the same element from which
  // JoinSupplyNets takes the supply pins. A pin found in neither place counts as not swappable.
  const auto pin =
      gate ? gate : kernel.FindDevicePin(component.device, kLayoutElement, pick.pin.number);
  const int level = pin ? pin->pin.swap_level : kNotSwappable;
  kernel.SetCaption(kSwapLevelField, level == kNotSwappable ? kNone : NumberText(level));
}

}  // namespace

// A miss ends the loop through the empty `pick`, and PickAt has by then cancelled the command. The
// choice of units is kept in a local copy, so it lasts for this command only.
void ShowPadData(ComponentEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  Units units = UnitsSetup(kernel);
  for (auto pick = editor.PickAt(cursor); pick;) {
    // Filled in again on each round, so that after F7 or F8 the same pin appears in the other
    // units.
    ShowPadFields(kernel, kernel.GetComponentPin(pick->pin)->sizes, units);
    const Input input = editor.Await({.menu = kPadDataMenu});
    if (input.cancelled) return editor.dialogue.ClearMessage();
    // F8 chooses inches and F7 millimetres; other keys leave the units as they are.
    if (input.key == kF7 || input.key == kF8) units.inches = input.key == kF8;
    if (input.ready) pick = editor.PickAt(input.at);
  }
}

// Looks up the net once for each pick and lights it during the wait. A function key leaves `pick`
// unchanged, so the same pin is shown again, while a click moves on to the next one or, on a miss,
// ends the command.
void ShowPinData(ComponentEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  for (auto pick = editor.PickAt(cursor); pick;) {
    const auto node = kernel.FindPadNet(pick->pin);
    kernel.ShowStatusText(node ? "In - " + kernel.GetNet(node->net)->name : "NOT IN NET");
    ShowPinFields(kernel, *pick);

    const auto light = [&](Point) {
      // A pin without a net has nothing to light, and `node` must not be read then.
      if (!node) return;
      kernel.DrawNetTraces(node->net);
      kernel.DrawNetConnections(node->net);
    };
    const Input input = editor.Await({.menu = kPinDataMenu, .follow = light});
    if (input.cancelled) return editor.dialogue.ClearMessage();
    if (input.ready) pick = editor.PickAt(input.at);
  }
}

}  // namespace etchwork::editing::components
