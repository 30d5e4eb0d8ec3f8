// Loads symbols, with their pads and elements, and devices.

#include "exchange/ascii_database/record_loaders.h"
#include "platform/number_text.h"

namespace etchwork::exchange {
namespace {

constexpr int kLargestShape = 255;

// Goes by the record type, since the symbol was never made. A type without a case of its own gets
// the message for ordinary symbols.
LoadError NoRoomForSymbol(RecordType type) {
  switch (type) {
    case RecordType::kSpecialSymbol:
      return LoadError::kGroundPlaneRoom;
    case RecordType::kDimensions:
      return LoadError::kDimensionRoom;
    case RecordType::kDesignNotes:
      return LoadError::kDesignNoteRoom;
    default:
      return LoadError::kSymbolRoom;
  }
}

// Goes by the symbol's number, as pads and elements of different owners share it. The numbers of
// copper areas run downwards, so the last area is the lower bound of the range and area 1 the
// upper one.
LoadError NoRoomInSymbol(SymbolId symbol) {
  if (symbol == kDimensionSymbol) return LoadError::kDimensionRoom;
  if (symbol == kDesignNotesSymbol) return LoadError::kDesignNoteRoom;
  const bool is_copper =
      symbol >= CopperAreaSymbol(kCopperAreaCount) && symbol <= CopperAreaSymbol(1);
  return is_copper ? LoadError::kGroundPlaneRoom : LoadError::kSymbolRoom;
}

// Reads the fields in the order of the file. How many it takes depends on the kind, so a wrong
// count here would shift every field that LoadElement reads afterwards. Only positions follow the
// reckoning of the caller; an extent or a radius is a size.
SymbolElement ReadGeometry(AsciiRecord& record, ElementKind kind, Reckoning reckoning) {
  SymbolElement element{.kind = kind, .at = record.ImportPoint(reckoning)};
  switch (kind) {
    case ElementKind::kLine:
      element.to = record.ImportPoint(reckoning);
      break;
    case ElementKind::kRectangle:
      element.extent = record.ImportPoint();
      break;
    case ElementKind::kCircle:
      element.radius = record.ImportLength();
      break;
    case ElementKind::kArc:
      element.radius = record.ImportLength();
      element.start = record.Angle();
      element.sweep = record.Angle();
      break;
    case ElementKind::kText:
      element.rotation = record.Integer();
      break;
  }
  return element;
}

// A component is saved with its own symbol also while its flags say that it has none.
SymbolId OwnSymbolOfComponent(BoardLoader& loader) {
  const SymbolId symbol = OwnSymbol(loader.component);
  // The symbol is made when the first element needs it, under the component's name. Without a
  // component nothing is made, yet the id is returned all the same.
  const auto component = loader.kernel.GetComponent(loader.component);
  if (component && !loader.kernel.GetSymbol(symbol)) {
    loader.kernel.CreateSymbol(component->name, symbol);
  }
  return symbol;
}

void AddImportedElement(Kernel& kernel, AsciiRecord& record, SymbolId symbol,
                        const SymbolElement& element) {
  record.Require(kernel.AddWholeElement(symbol, element), NoRoomInSymbol(symbol));
}

// -1 for a letter that is not in the list.
int ReadLetter(AsciiRecord& record, std::string_view letters) {
  // Looks for the whole field, not for its first character. In a list "ABC" the field "C" gives 2.
  const std::size_t place = letters.find(record.Text());
  return place == std::string_view::npos ? -1 : static_cast<int>(place);
}

// The label takes the rest of the line, so it has to be the last field read. The mark for no label
// counts as success and leaves the device untouched.
bool LoadLabel(BoardLoader& loader, AsciiRecord& record, int element) {
  const std::string_view label = record.RestOfLine();
  return label == kNoLabel || loader.kernel.SetDeviceLabel(loader.device, element, label);
}

}  // namespace

void LoadSymbol(BoardLoader& loader, AsciiRecord& record) {
  // Read in a statement of its own, because C++ does not fix the order in which function arguments
  // are evaluated.
  const auto id = record.Id<SymbolId>();
  // A failure leaves an empty id here, so that the pads and elements which follow do not end up in
  // the symbol loaded before.
  loader.symbol = loader.kernel.CreateSymbol(record.Text(), id).value_or(SymbolId());
  record.Require(loader.symbol, NoRoomForSymbol(record.type()));
}

void LoadPad(BoardLoader& loader, AsciiRecord& record) {
  Kernel& kernel = loader.kernel;
  const Point at = record.ImportPoint();
  record.SetErrorPrefix("");
  const PadSizes sizes = record.ImportSizes();
  const int shape = Round(record.Number());

  record.Require(kernel.AddSymbolPad(loader.symbol, at, sizes), NoRoomInSymbol(loader.symbol));
  // Fetched after the pad was added, so that its pad count is the number of the new pad. A shape
  // outside 1 to 255 leaves the pad as AddSymbolPad made it.
  const auto symbol = kernel.GetSymbol(loader.symbol);
  if (symbol && shape > 0 && shape <= kLargestShape) {
    kernel.SetPadShape(loader.symbol, symbol->pad_count, {shape, kAllSquareBits});
  }
}

void LoadElement(BoardLoader& loader, AsciiRecord& record, RecordType owner, ElementKind kind) {
  const Reckoning reckoning = LiesOnBoard(owner) ? Reckoning::kRelative : Reckoning::kAbsolute;
  SymbolElement element = ReadGeometry(record, kind, reckoning);

  // Kept as a plain number for now: whether it is a width code or a length depends on the layer,
  // which comes after it in the record.
  const double width = record.Number();
  element.layer = LayerOf(record.Integer());
  element.width = HasWidthCode(kind, element.layer) ? record.AsInteger(width)
                                                    : ImportWidth(loader, record, width);
  element.flags = record.Integer();
  element.link = record.Integer();
  // Text may hold blanks, so it comes last and takes all that remains of the line.
  if (kind == ElementKind::kText) element.text = record.RestOfLine();

  // Elements of a component go to that component's own symbol; those of any other owner go to the
  // symbol loaded last.
  const bool is_own = owner == RecordType::kComponent;
  const SymbolId symbol = is_own ? OwnSymbolOfComponent(loader) : loader.symbol;
  AddImportedElement(loader.kernel, record, symbol, element);
}

void LoadDevice(BoardLoader& loader, AsciiRecord& record) {
  Kernel& kernel = loader.kernel;
  const auto id = record.Id<DeviceId>();
  // Pins and groups in later records go to this device. As with symbols, an empty id replaces the
  // previous one on failure.
  loader.device = kernel.CreateDevice(record.Text(), id).value_or(DeviceId());

  record.Require(kernel.SetDevicePrefix(loader.device, record.Text()), LoadError::kDeviceRoom);
  record.Require(kernel.SetLayoutElement(loader.device, record.Text()), LoadError::kDeviceRoom);
  record.Skip();  // The number of its groups.
  record.Skip();  // Its flags.
  record.Require(LoadLabel(loader, record, kLayoutElement), LoadError::kDeviceRoom);
}

void LoadSupplyPin(BoardLoader& loader, AsciiRecord& record) {
  constexpr std::size_t kSupplyLetters = 2;  // "GN0", "VC1"
  const std::string_view name = record.Text();
  // "VC1" gives supply 1, from the text after its second letter. "GN0" gives 0, as does any name
  // that does not start with V. The length is tested because substr throws if it starts beyond the
  // end, as it would for a lone "V".
  const bool is_ground = !name.starts_with('V') || name.size() < kSupplyLetters;
  const int supply = is_ground ? 0 : record.AsInteger(TextValue(name.substr(kSupplyLetters)));

  const DevicePin pin{.pad = record.Integer(), .supply = supply};
  record.Require(loader.kernel.AddDevicePin(loader.device, kLayoutElement, pin),
                 LoadError::kDeviceRoom);
}

void LoadGroup(BoardLoader& loader, AsciiRecord& record) {
  // Group 0 stands for failure, and the Require below refuses it.
  loader.group = loader.kernel.AddDeviceGroup(loader.device, record.Text()).value_or(0);
  record.Require(loader.group, LoadError::kDeviceRoom);

  // The braces matter: an initializer list is evaluated from left to right, so the six reads
  // follow the order of the record.
  const GroupValues values = {record.Integer(), ReadLetter(record, kGroupLetters),
                              record.Integer(), ReadLetter(record, kGroupLetters),
                              record.Integer(), record.Integer()};
  loader.kernel.SetGroupValues(loader.device, loader.group, values);
  LoadLabel(loader, record, loader.group);
}

void LoadGroupPin(BoardLoader& loader, AsciiRecord& record) {
  DevicePin pin;
  pin.pad = record.Integer();
  // An unknown letter gives -1, whose bits are all set, so the mask leaves every direction bit on.
  pin.flags = ReadLetter(record, kDirectionLetters) & kDirectionBits;
  pin.supply = record.Integer();
  // Added to the flags only after the direction was assigned, which would otherwise wipe it out.
  if (record.Text() == "v") pin.flags |= kPinMarkedV;
  pin.swap_level = record.Integer();
  record.Require(loader.kernel.AddDevicePin(loader.device, loader.group, pin),
                 LoadError::kDeviceRoom);
}

}  // namespace etchwork::exchange
