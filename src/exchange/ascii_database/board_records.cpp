// Loads what lies on the board, and the nets and gates that tie it together.

#include "exchange/ascii_database/record_loaders.h"
#include "platform/text.h"

namespace etchwork::exchange {
namespace {

using enum Reckoning;

// The flags that the file decides.
constexpr int kObjectFlags = 127;
// LoadText passes this narrower mask, so bit 64 of a text's flags is not among those that the file
// decides.
constexpr int kTextFlags = 63;

// The mask goes along beside the value and does not cut it: a field of 130 gives the value 130
// with the mask 127, so a caller that tests the value sees the file's own bits.
FlagChange ReadFlags(AsciiRecord& record, int mask = kObjectFlags) {
  return {record.Integer(), mask};
}

// Braces evaluate from left to right, so the component is read before the pin number, as the
// fields stand in the file.
PinId ReadPin(AsciiRecord& record) { return {record.Id<ComponentId>(), record.Integer()}; }

// The kind bits tell which fields to take: a component and a number for a pin, one number for a
// via, otherwise a point. The pin bit is tested first and wins if both are set. The anchor must be
// the next unread field.
Anchor ReadAnchor(AsciiRecord& record, int flags) {
  if (flags & static_cast<int>(PointKind::kPin)) return Anchor::On(ReadPin(record));
  if (flags & static_cast<int>(PointKind::kVia)) return Anchor::On(record.Id<ViaId>());
  return Anchor::At(record.ImportPoint(kRelative));
}

void CreateMissingPage(Kernel& kernel, AsciiRecord& record, PageId page, std::string_view name) {
  // A page that exists keeps its name; the name in the file is not compared with it.
  if (kernel.GetPageName(page)) return;
  if (kernel.FindPage(name)) {
    record.SetErrorPrefix(std::string(name) + " ");
    record.Refuse(LoadError::kPageExists);
  }
  record.Require(kernel.CreatePage(page, name), LoadError::kPageRoom);
}

void LoadPlacement(Kernel& kernel, AsciiRecord& record, ComponentId component) {
  kernel.MoveComponent(component, record.ImportPoint(kRelative));

  Placement orientation;
  orientation.size = record.Integer();
  orientation.rotation = record.Integer();
  orientation.mirrored = record.Integer() != 0;
  kernel.SetComponentOrientation(component, orientation, record.Integer());

  // An offset of the name, not a place on the board, so it is read without kRelative, unlike the
  // component's position above.
  kernel.MoveComponentName(component, record.ImportPoint());
  kernel.SetNameStyle(component, record.Style());
}

// The link will list the component's gates. A device that the file lacks is forgotten.
bool CreateLink(Kernel& kernel, ComponentId component, std::string_view name, DeviceId id) {
  if (!kernel.CreateSchematicComponent(name, LinkOf(component))) return false;

  const Device device = kernel.GetDevice(id).value_or(Device{});
  kernel.SetComponentDevice(component, device.id);
  return kernel.SetSchematicDevice(LinkOf(component), device.id, device.group_count);
}

}  // namespace

void LoadNet(BoardLoader& loader, AsciiRecord& record) {
  Kernel& kernel = loader.kernel;
  // Read in a statement of its own because the arguments of a call have no fixed order, and the
  // number stands before the name in the file.
  const auto id = record.Id<NetId>();
  // Kept in the loader because the node records that follow do not name their net.
  loader.net = kernel.CreateNet(record.Text(), id).value_or(NetId());
  record.Require(loader.net, LoadError::kNetRoom);

  kernel.SetNetFlags(loader.net, ReadFlags(record));
  kernel.SetNetParent(loader.net, record.Id<NetId>());
  kernel.SetNetNumber(loader.net, record.Integer());
}

void LoadNetNode(BoardLoader& loader, AsciiRecord& record) {
  const int marks = record.Integer();
  record.Require(loader.kernel.AddNetNode(loader.net, ReadPin(record), marks), LoadError::kNetRoom);
}

// Must come before the records of objects on the board: they go on the page selected here, and the
// outline points that follow are added to the trace created here. The first corner of the
// outline's box becomes the origin of the units.
void LoadPage(BoardLoader& loader, AsciiRecord& record) {
  Kernel& kernel = loader.kernel;
  const auto page = record.Id<PageId>();
  CreateMissingPage(kernel, record, page, record.Text());
  // A refusal does not end the function by itself. Without this return the flags, the view and the
  // origin of a refused page would still be set.
  if (record.refusal()) return;

  record.SetErrorPrefix("Page:");
  kernel.SetPageFlags(page, ReadFlags(record));
  kernel.SelectPage(page);
  const Point view_centre = record.ImportPoint();
  kernel.SetPageView(page, view_centre, record.Integer());
  loader.units.origin = record.ImportPoint();
  record.ImportPoint();  // The opposite corner is only checked.

  loader.outline = OutlineOf(page);
  kernel.CreateTrace(loader.outline);
  kernel.SetTraceFlags(loader.outline, SetBits(kTraceIsOutline));
}

void LoadOutlinePoint(BoardLoader& loader, AsciiRecord& record) {
  const Anchor corner = Anchor::At(record.ImportPoint(kRelative));
  loader.kernel.AddTracePoint(loader.outline, corner, Layer::kComponentPrint, 0);
}

void LoadVia(BoardLoader& loader, AsciiRecord& record) {
  Kernel& kernel = loader.kernel;
  const auto via = record.Id<ViaId>();
  record.Skip();  // Its page: like everything else, it goes on the current one.
  const FlagChange flags = ReadFlags(record);
  const int tag = record.Integer();

  // The kernel picks a number for the new via, which is then changed to the file's, because trace
  // points name their via by that number. Flags and tag were read earlier, as they precede the
  // point, but can be set only now.
  const auto created = kernel.CreateVia(record.ImportPoint(kRelative));
  record.Require(created && kernel.RenumberVia(*created, via), LoadError::kViaRoom);
  kernel.SetViaFlags(via, flags);
  kernel.SetViaTag(via, tag);
}

void LoadComponent(BoardLoader& loader, AsciiRecord& record) {
  Kernel& kernel = loader.kernel;
  const auto id = record.Id<ComponentId>();
  const std::string_view name = record.Text();
  const ComponentId component = kernel.CreateComponent(name, id).value_or(ComponentId());
  record.Require(component, LoadError::kComponentRoom);
  loader.component = component;

  record.Skip();  // Its page.
  const FlagChange flags = ReadFlags(record);
  kernel.SetComponentFlags(component, flags);
  kernel.SetComponentSymbol(component, record.Id<SymbolId>());
  // Read here because the placement fields come next, but used last, once the component is
  // complete enough to be linked.
  const auto device = record.Id<DeviceId>();
  LoadPlacement(kernel, record, component);

  // The symbol gets the component's name and the number under which the writer looks for the
  // elements it puts after a component.
  if (flags.value & kComponentHasOwnSymbol) {
    record.Require(kernel.CreateSymbol(name, OwnSymbol(component)), LoadError::kSymbolRoom);
  }
  if (device)
    record.Require(CreateLink(kernel, component, name, device), LoadError::kComponentRoom);
}

void LoadGateLink(BoardLoader& loader, AsciiRecord& record) {
  record.Skip();  // Its group: the order of the records decides.
  // Two records with the fields 1,12 and 2,13 give the link the gates 12 and 13, in that order.
  const SchematicElement gate{.a = record.Integer()};
  record.Require(loader.kernel.AddSchematicComponentElement(LinkOf(loader.component), gate),
                 LoadError::kComponentRoom);
}

void LoadComponentValue(BoardLoader& loader, AsciiRecord& record) {
  const auto component = record.Id<ComponentId>();
  // A value for a component that does not exist is passed over without a refusal.
  if (!loader.kernel.GetComponent(component)) return;

  const std::string value = TrimmedRight(record.RestOfLine());
  // The last piece may be shorter than the others, and a value that is empty after trimming adds
  // nothing.
  for (std::size_t start = 0; start < value.size(); start += kValuePieceLength) {
    const std::string piece = value.substr(start, kValuePieceLength);
    record.Require(loader.kernel.AddComponentValue(component, piece), LoadError::kComponentRoom);
  }
}

void LoadGate(BoardLoader& loader, AsciiRecord& record) {
  Kernel& kernel = loader.kernel;
  const auto id = record.Id<SchematicComponentId>();
  loader.gate = kernel.CreateSchematicComponent(record.Text(), id).value_or(SchematicComponentId());
  record.Require(loader.gate, LoadError::kComponentRoom);

  kernel.SetSchematicComponentFlags(loader.gate, ReadFlags(record));
  const auto device = record.Id<DeviceId>();
  kernel.SetSchematicDevice(loader.gate, device, record.Integer());
}

void LoadGateElement(BoardLoader& loader, AsciiRecord& record) {
  record.Skip();  // Its index.
  const SchematicElement use{.a = record.Integer(), .b = record.Integer()};
  record.Require(loader.kernel.AddSchematicComponentElement(loader.gate, use),
                 LoadError::kComponentRoom);
}

void LoadTrace(BoardLoader& loader, AsciiRecord& record) {
  Kernel& kernel = loader.kernel;
  loader.trace = kernel.CreateTrace(record.Id<TraceId>()).value_or(TraceId());
  record.Require(loader.trace, LoadError::kTraceRoom);

  kernel.AttachTraceToNet(loader.trace, record.Id<NetId>());
  record.Skip();  // Its page.
  kernel.SetTraceFlags(loader.trace, ReadFlags(record));
}

void LoadTracePoint(BoardLoader& loader, AsciiRecord& record) {
  // The flags come first in the record and are needed last: their kind bits decide how the anchor
  // at its end is read.
  const int flags = record.Integer();
  const Layer layer = LayerOf(record.Integer());
  const int width = ImportWidth(loader, record, record.Number());
  const Anchor anchor = ReadAnchor(record, flags);

  // The anchor already tells the kind of the point, so just the remaining bits are passed as
  // marks.
  const int marks = flags & ~kPointKindBits;
  record.Require(loader.kernel.AddTracePoint(loader.trace, anchor, layer, width, kAppend, marks),
                 LoadError::kTraceRoom);
}

void LoadText(BoardLoader& loader, AsciiRecord& record) {
  Kernel& kernel = loader.kernel;
  const int tag = record.Integer();
  record.Skip();  // Its page.
  const FlagChange flags = ReadFlags(record, kTextFlags);
  const Point at = record.ImportPoint(kRelative);
  const TextStyle style = record.Style();

  // The text takes the rest of the line, so it has to be read after the position and the style.
  const TextHandle text = kernel.CreateText(at, record.RestOfLine(), style).value_or(TextHandle());
  record.Require(text, LoadError::kTextRoom);
  kernel.SetTextFlags(text, flags);
  kernel.SetTextTag(text, tag);
}

}  // namespace etchwork::exchange
