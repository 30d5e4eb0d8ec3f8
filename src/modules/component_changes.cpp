/*
 * Builds, refits and removes components along with their symbols, links, trace points and net
 * nodes. CreateOrUpdateComponent makes a missing component and leaves the fitting to
 * UpdateComponent. RemoveComponent goes through DetachPinsFrom, which clears traces before nodes,
 * and then deletes the link and the component. The loops that delete points and nodes work from
 * copied lists, whose indexes are those from before the first deletion.
 */
#include "modules/component_changes.h"

#include <ranges>
#include <vector>

#include "platform/text.h"

namespace etchwork {
namespace {

constexpr NameLabel kPlainLabel{.offset = {8, 8}};

std::optional<SymbolId> FindOrMakeSymbol(Kernel& kernel, const ComponentType& type) {
  if (const auto known = kernel.FindSymbol(type.symbol_name)) return known->id;
  const auto placeholder = kernel.CreateSymbol(type.symbol_name);
  if (placeholder) kernel.AddSymbolPad(*placeholder, {}, type.placeholder_pad);
  return placeholder;
}

NameLabel LabelOf(Kernel& kernel, SymbolId symbol) {
  const auto text = kernel.FindSymbolElement(symbol, 0, kAttributeText, kNameTextLink);
  if (!text) return kPlainLabel;
  return {text->at, {text->layer, text->width, text->rotation}};
}

void EnsureLink(Kernel& kernel, const Component& component, const Device& device) {
  const SchematicComponentId id = LinkOf(component.id);
  const auto link = kernel.GetSchematicComponent(id);
  if (link && link->device == device.id && link->number == device.group_count) return;

  // A link with another device or group count is made anew rather than altered: a device with 4
  // groups gets 4 elements.
  kernel.DeleteSchematicComponent(id);
  kernel.CreateSchematicComponent(component.name, id);
  kernel.SetSchematicDevice(id, device.id, device.group_count);
  for (int group = 1; group <= device.group_count; ++group) {
    kernel.AddSchematicComponentElement(id, {});
  }
}

// With `first` at pin 15, pins 15 and 16 of that component match and pin 14 does not.
bool IsAmong(PinId pin, PinId first) {
  return pin.component == first.component && pin.number >= first.number;
}

void DeleteStub(Kernel& kernel, TraceId trace) {
  // Read before the trace goes, because its anchor is needed afterwards.
  const auto last = kernel.GetTracePoint(trace, 1);
  kernel.DeleteTrace(trace);
  // The node keeps its connected mark while another trace is still found at the pin.
  if (!last || !last->anchor.IsPin() || kernel.FindTraceAt(last->anchor)) return;

  if (const auto node = kernel.FindPadNet(last->anchor.Pin())) {
    kernel.SetNodeMarks(node->net, node->index, ClearBits(kNodeConnected));
  }
}

void DetachTraces(Kernel& kernel, PinId first) {
  // This marks the traces to visit; the loop takes the marks off again as it reaches each one.
  kernel.SelectPointsOn(first.component);
  for (const Trace& trace : kernel.Traces(WithBits(kTraceSelected))) {
    kernel.SetTraceFlags(trace.id, ClearBits(kTraceSelected));
    kernel.SetTracePointFlags(trace.id, ClearBits(kPointSelected));

    const std::vector<StoredPoint> points = kernel.StoredPoints(trace.id).ToVector();
    // From the last point back, so that a deletion does not shift the indexes still to come.
    for (const StoredPoint& point : std::views::reverse(points)) {
      if (point.anchor.IsPin() && IsAmong(point.anchor.Pin(), first)) {
        kernel.DeleteTracePoint(trace.id, point.index);
      }
    }
    if (!kernel.GetTracePoint(trace.id, 2)) DeleteStub(kernel, trace.id);
  }
}

// Every net is looked at, since a node may name a pin that the symbol does not have.
void DetachNodes(Kernel& kernel, PinId first) {
  for (const Net& net : kernel.Nets()) {
    int removed = 0;
    for (const NetNode& node : kernel.NetNodes(net.id).ToVector()) {
      // Each deletion moves the later nodes down by one: nodes 2 and 5 are deleted at 2 and then
      // at 4.
      if (IsAmong(node.pin, first)) kernel.DeleteNetNode(net.id, node.index - removed++);
    }

    // A net that had no nodes to begin with is kept, as nothing was removed from it.
    const bool emptied = removed > 0 && removed == net.node_count;
    const bool named = (net.flags & (kNetNamed | kNetSupply)) != 0;
    if (emptied && !named && !kernel.FirstNetTrace(net.id)) kernel.DeleteNet(net.id);
  }
}

}  // namespace

std::optional<ComponentId> CreateOrUpdateComponent(Kernel& kernel, std::string_view name,
                                                   const ComponentType& type, Point origin) {
  if (const auto known = kernel.FindComponent(name)) {
    // A component that is already there stays where it is; `origin` is not used.
    return UpdateComponent(kernel, *known, type) ? std::optional(known->id) : std::nullopt;
  }

  const auto id = kernel.CreateComponent(name);
  if (!id) return std::nullopt;
  kernel.MoveComponent(*id, origin);
  // Were it left, EnsureLink would keep it whenever its device and group count happened to match.
  kernel.DeleteSchematicComponent(LinkOf(*id));  // Of an earlier holder of the id.
  if (UpdateComponent(kernel, *kernel.GetComponent(*id), type)) return id;

  // UpdateComponent fails only for want of a symbol, before it has changed the component, so
  // deleting the new one is enough.
  kernel.DeleteComponent(*id);
  return std::nullopt;
}

bool UpdateComponent(Kernel& kernel, const Component& component, const ComponentType& type) {
  const auto symbol = FindOrMakeSymbol(kernel, type);
  if (!symbol) return false;

  kernel.SetComponentSymbol(component.id, *symbol);
  kernel.SetComponentDevice(component.id, type.device);
  // With the same symbol the name keeps its place and style, so a refit does not undo changes made
  // to them.
  if (*symbol != component.symbol) {
    const NameLabel label = LabelOf(kernel, *symbol);
    kernel.MoveComponentName(component.id, label.offset);
    kernel.SetNameStyle(component.id, label.style);
  }
  if (const auto device = kernel.GetDevice(type.device)) EnsureLink(kernel, component, *device);
  return true;
}

void SetComponentValueText(Kernel& kernel, ComponentId component, std::string_view text) {
  while (kernel.DeleteComponentValue(component, 1)) {
  }
  if (IsBlank(text)) return;

  // The last piece may be shorter: were the piece length 8, a text of 20 characters would go in as
  // 8, 8 and 4.
  for (std::size_t start = 0; start < text.size(); start += kValuePieceLength) {
    kernel.AddComponentValue(component, text.substr(start, kValuePieceLength));
  }
}

void DetachPinsFrom(Kernel& kernel, PinId first) {
  DetachTraces(kernel, first);
  DetachNodes(kernel, first);
}

void RemoveComponent(Kernel& kernel, ComponentId component) {
  // Done while the component still exists, since DetachTraces finds the traces through it.
  DetachPinsFrom(kernel, {component, kLeastWord});
  kernel.DeleteSchematicComponent(LinkOf(component));
  kernel.DeleteComponent(component);
}

}  // namespace etchwork
