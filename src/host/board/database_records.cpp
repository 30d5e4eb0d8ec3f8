/*
 * Lays out every record of the database file by naming its members in the order of their bytes,
 * once for both writing and reading. The Describe for DatabaseRecords goes through the lists; for
 * each element the archive calls the Describe of its type, and so on down to numbers, switches and
 * texts. Require adds the rules that a plain number or text does not carry, such as valid ids,
 * pages and lengths. One broken rule spoils the whole archive, so no function here needs to return
 * early.
 */
#include "host/board/database_records.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace etchwork::host {
namespace {

// For the lists of whole objects, up to 65535 each. Lists inside a record keep to the archive's
// default or to a limit of their own.
constexpr int kMostRecords = 0xFFFF;
constexpr int kLastRotation = 3;

template <typename Family>
void OwnId(Archive& archive, Id<Family>& id) {
  // An id of none is refused here because a store may take it as a wish for a new one:
  // ComponentStore::Insert would put such a component under the lowest free id.
  archive.Fields(id);
  archive.Require(static_cast<bool>(id));
}

void PageNumber(Archive& archive, PageId& page) {
  archive.Fields(page);
  archive.Require(page >= kBoardPage && page.number() <= PageStore::kLastPage);
}

void ShortText(Archive& archive, std::string& text, int longest) {
  // The length is judged after the transfer, so a text that is too long spoils the archive but is
  // not cut.
  archive.Text(text);
  archive.Require(std::ssize(text) <= longest);
}

}  // namespace

// The archive finds these through its namespace, so they are static rather than in an unnamed one.

template <typename Key, typename Record>
static void Describe(Archive& archive, Keyed<Key, Record>& keyed) {
  // The id lies in front of its record.
  OwnId(archive, keyed.id);
  archive.Fields(keyed.record);
}

static void Describe(Archive& archive, PadSizes& sizes) {
  // The order of this list is the order in the file: seven sizes of one byte each, from 0 to 255.
  for (int* size : {&sizes.component_layer, &sizes.component_mask, &sizes.solder_layer,
                    &sizes.solder_mask, &sizes.middle_layers, &sizes.hole, &sizes.hole_category}) {
    archive.Byte(*size);
  }
}

static void Describe(Archive& archive, TextStyle& style) {
  archive.Fields(style.layer, style.size, style.rotation);
}

static void Describe(Archive& archive, Page& page) {
  PageNumber(archive, page.id);
  archive.Fields(page.name, page.flags, page.view_centre, page.view_zoom);
}

static void Describe(Archive& archive, StoredPad& pad) {
  archive.Fields(pad.at, pad.sizes);
  archive.Byte(pad.shape);
}

static void Describe(Archive& archive, ElementKind& kind) {
  using enum ElementKind;
  // Lets through any number from 0 up to the greatest word and then compares it with the five
  // kinds by name, so the check does not rely on their values being consecutive. A new kind has to
  // be added here, or symbols that use it can be neither saved nor loaded.
  archive.Choice(kind, kGreatestWord);
  archive.Require(kind == kLine || kind == kRectangle || kind == kText || kind == kArc ||
                  kind == kCircle);
}

static void Describe(Archive& archive, SymbolElement& element) {
  // The index is also the key under which the element goes back into its symbol.
  archive.Number(element.index, 1, kLongestList);
  archive.Fields(element.kind, element.at, element.to, element.extent, element.radius,
                 element.start, element.sweep, element.text, element.layer, element.flags,
                 element.link);
  archive.Byte(element.width);
  archive.Number(element.rotation, 0, kLastRotation);
}

static void Describe(Archive& archive, StoredSymbol& symbol) {
  ShortText(archive, symbol.name, kNameLength);
  archive.Fields(symbol.flags);
  archive.List(symbol.pads);

  // The archive transfers vectors, so the map of elements passes through one. It is emptied in
  // doing so and filled again below, when writing as well as when reading. Were it left full, each
  // element would meet itself on the way back and spoil the archive.
  std::vector<SymbolElement> elements;
  for (const auto& [index, element] : std::exchange(symbol.elements, {}))
    elements.push_back(element);
  archive.List(elements);
  for (const SymbolElement& element : elements) {
    // Fails when two elements that were read share an index.
    archive.Require(symbol.elements.emplace(element.index, element).second);
  }
}

static void Describe(Archive& archive, DevicePin& pin) {
  archive.Fields(pin.pad, pin.flags, pin.supply, pin.swap_level);
}

static void Describe(Archive& archive, StoredDeviceElement& element) {
  ShortText(archive, element.symbol_name, kNameLength);
  ShortText(archive, element.label, kLongestLabel);
  // No count goes in front, as the number of values is fixed.
  for (int& value : element.values) archive.Number(value);
  archive.List(element.pins);
}

static void Describe(Archive& archive, StoredDevice& device) {
  ShortText(archive, device.name, kNameLength);
  ShortText(archive, device.prefix, kLongestPrefix);

  // The switch tells the reader whether a layout follows. When writing it comes from the device;
  // when reading it is replaced by the stored one, and the layout is then created in place to
  // receive its fields.
  bool has_layout = device.layout.has_value();
  archive.Switch(has_layout);
  if (has_layout) archive.Fields(device.layout ? *device.layout : device.layout.emplace());
  archive.List(device.groups);
}

static void Describe(Archive& archive, Placement& placement) {
  archive.Fields(placement.origin, placement.mirrored, placement.size);
  archive.Number(placement.rotation, 0, kLastRotation);
}

static void Describe(Archive& archive, StoredComponent& component) {
  OwnId(archive, component.id);
  PageNumber(archive, component.page);
  ShortText(archive, component.name, kNameLength);
  archive.Fields(component.symbol, component.device, component.flags, component.placement,
                 component.style, component.label.offset, component.label.style);
  archive.List(component.values);
  // Checked once the list is through: a piece that is shorter fails just like one that is longer.
  for (const std::string& piece : component.values) {
    archive.Require(piece.size() == kValuePieceLength);
  }
}

static void Describe(Archive& archive, SchematicElement& element) {
  archive.Fields(element.flags, element.a, element.b);
}

static void Describe(Archive& archive, StoredSchematicComponent& component) {
  ShortText(archive, component.name, kNameLength);
  archive.Fields(component.flags, component.device, component.number);
  archive.List(component.elements);
}

static void Describe(Archive& archive, FreeText& text) {
  archive.Fields(text.handle);
  // Handles have an upper limit besides having to be at least 1, so OwnId would not be enough.
  archive.Require(text.handle.number() >= 1 && text.handle.number() <= kGreatestTextHandle);
  PageNumber(archive, text.page);
  archive.Fields(text.at, text.style, text.text, text.flags, text.tag);
}

static void Describe(Archive& archive, Node& node) {
  archive.Fields(node.pin.component, node.pin.number, node.marks, node.is_gap);
}

static void Describe(Archive& archive, StoredNet& net) {
  OwnId(archive, net.id);
  archive.Fields(net.name, net.flags, net.parent, net.number);
  archive.List(net.nodes);
  // Only a net with a negative id may have gaps among its nodes: a gap in net -1 passes, the same
  // gap in net 1 spoils the archive.
  archive.Require(net.id.number() < 0 || std::ranges::none_of(net.nodes, &Node::is_gap));
}

static void Describe(Archive& archive, Vertex& point) {
  archive.Fields(point.flags, point.layer, point.a, point.b);
  archive.Byte(point.width);
}

static void Describe(Archive& archive, StoredTrace& trace) {
  OwnId(archive, trace.id);
  PageNumber(archive, trace.page);
  archive.Fields(trace.net, trace.flags);
  archive.List(trace.points);
}

static void Describe(Archive& archive, Via& via) {
  OwnId(archive, via.id);
  PageNumber(archive, via.page);
  archive.Fields(via.at, via.flags, via.tag);
}

static void Describe(Archive& archive, SlotElement& element) {
  archive.Fields(element.flag, element.a, element.b, element.c, element.d);
}

static void Describe(Archive& archive, DataSlot& slot) {
  ShortText(archive, slot.name, kNameLength);
  // Slots have a limit of their own in place of the default.
  archive.List(slot.elements, DataSlot::kMostElements);
}

// The order of these calls is the order in the file, with the via defaults between the vias and
// the slots. An empty list still takes up its count, so nothing may be skipped.
void Describe(Archive& archive, DatabaseRecords& records) {
  archive.List(records.pages, kMostRecords);
  archive.List(records.symbols, kMostRecords);
  archive.List(records.devices, kMostRecords);
  archive.List(records.components, kMostRecords);
  archive.List(records.schematic_components, kMostRecords);
  archive.List(records.texts, kMostRecords);
  archive.List(records.nets, kMostRecords);
  archive.List(records.traces, kMostRecords);
  archive.List(records.vias, kMostRecords);
  archive.Fields(records.via_defaults);
  archive.List(records.slots, kMostRecords);
}

}  // namespace etchwork::host
