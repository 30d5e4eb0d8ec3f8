/*
 * Turns the kernel's data into the records of the file, section by section: header, tables and
 * symbols first, then the objects on the board. A head record is followed at once by the records
 * of its parts; pads, net nodes and trace points do not name their owner, so nothing may be
 * written between them and their head. Records are built field by field and handed to the file
 * once complete. The order of the fields is a contract with the loader, which reads them by
 * position.
 */
#include "exchange/ascii_database/board_writer.h"

#include <algorithm>
#include <utility>

#include "exchange/ascii_database/format.h"
#include "modules/board_name.h"
#include "modules/integrity.h"
#include "platform/text.h"

namespace etchwork::exchange {
namespace {

using enum RecordType;
using enum Reckoning;

// Sizes and coordinates may have different units, so the header carries one such tag for each.
std::string_view UnitTag(bool in_mm) { return in_mm ? kMillimetreTag : "I"; }

// With "SDRZ" the value 2 gives "R", while 4 or -1 gives "?". The result is a view into the
// letters, which must outlive it.
std::string_view LetterOf(std::string_view letters, int value) {
  return value >= 0 && std::cmp_less(value, letters.size()) ? letters.substr(value, 1) : "?";
}

// An arc of the dimensions, for example, gets 140 + 5 = 145. The kind must be in kElementRecords,
// since the result of the search is used without a test.
RecordType ElementType(RecordType owner, ElementKind kind) {
  const auto element = std::ranges::find(kElementRecords, kind, &ElementRecord::kind);
  return static_cast<RecordType>(static_cast<int>(owner) + element->offset);
}

// Via defaults and pads share this run of seven fields. The record comes back so that a caller can
// add more, as the pad records do with the shape.
ExportRecord& ExportSizes(ExportRecord& record, const PadSizes& sizes) {
  return record.Size(sizes.component_mask)
      .Size(sizes.component_layer)
      .Size(sizes.middle_layers)
      .Size(sizes.solder_layer)
      .Size(sizes.solder_mask)
      .Size(sizes.hole)
      .Integer(sizes.hole_category);
}

void AddBox(ExportRecord& record, const Box& box) {
  record.ExportPoint(box.least).ExportPoint(box.greatest);
}

// These are the three fields that the loader takes back as one style.
void AddTextStyle(ExportRecord& record, const TextStyle& style) {
  record.Integer(LayerNumber(style.layer)).Integer(style.size).Integer(style.rotation);
}

// How many fields are written depends on the kind, which a reader knows from the record's type.
// The reckoning applies to places alone, not to extents, radii or angles.
void AddGeometry(ExportRecord& record, const SymbolElement& element, Reckoning reckoning) {
  record.ExportPoint(element.at, reckoning);
  switch (element.kind) {
    case ElementKind::kLine:
      record.ExportPoint(element.to, reckoning);
      break;
    case ElementKind::kRectangle:
      // An extent is a distance, so it is written without the reckoning that the corner gets.
      record.ExportPoint(element.extent);
      break;
    case ElementKind::kCircle:
      record.Coordinate(element.radius);
      break;
    case ElementKind::kArc:
      record.Coordinate(element.radius).Angle(element.start).Angle(element.sweep);
      break;
    case ElementKind::kText:
      record.Integer(element.rotation);
      break;
  }
}

class BoardWriter {
 public:
  BoardWriter(Kernel& kernel, const ExportUnits& units, ExportFile& file)
      : kernel_(kernel), units_(units), file_(file), board_(ReadBoardName(kernel)) {}

  void WriteAll() {
    file_.BeginSection("Common Data            <F10> Cancel");
    WriteHeader();
    WriteTables();

    file_.BeginSection("Symbols/Gnd/Dims/Desc. <F10> Cancel");
    for (const Symbol& symbol : kernel_.Symbols()) WriteLibrarySymbol(symbol);
    WriteBoardSymbols();

    file_.BeginSection("Devices                <F10> Cancel");
    for (const Device& device : kernel_.Devices()) WriteDevice(device);

    file_.BeginSection("Netlist                <F10> Cancel");
    for (const Net& net : kernel_.Nets()) WriteNet(net);

    file_.BeginSection("Page info              <F10) Cancel");
    // The page goes ahead of the vias, components, traces and texts because loading it selects the
    // page they are put on and sets the origin. Vias and components in turn go ahead of the
    // traces, whose points refer to them by number.
    WritePage();

    file_.BeginSection("Via holes              <F10> Cancel");
    for (const Via& via : kernel_.Vias()) WriteVia(via);

    file_.BeginSection("Components             <F10> Cancel");
    for (const Component& component : kernel_.Components()) WriteComponent(component);

    file_.BeginSection("Schematics components  <F10> Cancel");
    for (const SchematicComponent& gate : kernel_.Gates()) WriteGate(gate);

    file_.BeginSection("Trace segments         <F10> Cancel");
    for (const Trace& trace : kernel_.Traces()) WriteTrace(trace);

    file_.BeginSection("Text strings           <F10> Cancel");
    for (const FreeText& text : kernel_.Texts()) WriteText(text);

    // A file that lacks this record counts as cut short when it is loaded.
    Write(Record(kEnd));
  }

 private:
  ExportRecord Record(RecordType type) const {
    // Two zeros are enough to fill up a single digit: 1 becomes "001", 21 becomes "0021" and is
    // cut to "021", and 700 stays "700".
    const std::string digits = "00" + std::to_string(static_cast<int>(type));
    return {LastCharacters(digits, kTypeLength), units_};
  }

  void Write(const ExportRecord& record) { file_.WriteExportRecord(record); }

  void WriteHeader() {
    Write(Record(kHeader)
              .Text(kCurrentFormTag)
              .Text(board_.name)
              .Text(UnitTag(units_.sizes_in_mm))
              .Text(UnitTag(units_.coordinates_in_mm))
              .Text(units_.relative ? kRelativeTag : "B")
              .ExportPoint(board_.outline->box.least)
              .ExportPoint(board_.outline->box.greatest, kRelative));

    // A named record, because ExportSizes takes a reference that cannot bind to the temporary that
    // Record returns.
    ExportRecord via_defaults = Record(kViaDefaults);
    Write(ExportSizes(via_defaults, kernel_.GetViaDefaults()));
    if (const auto word = ReadIntegrityWord(kernel_)) Write(Record(kIntegrity).Integer(*word));
  }

  // The closing "1" of a record says that its line widths are given.
  void WriteTables() {
    // The number is the width's place in the slot, counted from 0; the text sizes below count from
    // 1. The default pads write a number that is stored with them.
    for (int index = 0; const SlotElement& width : kernel_.SlotElements(kTraceWidthSlot)) {
      Write(Record(kTraceWidth).Integer(index++).Size(width.c));
    }
    for (const SlotElement& pad : kernel_.SlotElements(kDefaultPadSlot)) {
      Write(Record(kDefaultPad).Integer(pad.c).Size(pad.d));
    }
    for (int size = 1; const SlotElement& text : kernel_.SlotElements(kTextSizeSlot)) {
      // One word holds both measures of a letter. They are written apart, y before x.
      const Point letter = TextSize::FromWord(text.c).Character();
      Write(Record(kTextSize).Integer(size++).Size(letter.y).Size(letter.x).Size(text.d).Text("1"));
    }
    if (const auto widths = kernel_.GetSlotElement(kSilkSlot, 1)) {
      Write(Record(kOutlineWidths).Size(widths->c).Size(widths->d).Text("1"));
    }
  }

  // The link tells which attribute a text stands for. If the symbol has no such text the result is
  // empty, and the callers write a substitute point, so that the number of fields stays the same.
  std::optional<SymbolElement> AttributeText(SymbolId symbol, int link) {
    return kernel_.FindSymbolElement(symbol, 0, kAttributeText, link);
  }

  void WriteLibrarySymbol(const Symbol& symbol) {
    ExportRecord head = Record(kSymbol).Integer(symbol.id).Text(symbol.name);
    for (const int link : {kNameTextLink, kDescriptionTextLink}) {
      const auto text = AttributeText(symbol.id, link);
      head.ExportPoint(text ? text->at : Point{});
    }
    head.Integer(symbol.pad_count);
    AddBox(head, kernel_.GetElementBox(symbol.id, kBodyElements));
    AddBox(head, kernel_.GetPadBox(symbol.id));
    Write(head);

    for (const PadRecord& pad : kernel_.SymbolPads(symbol.id)) {
      // The temporary record lives until the end of the whole statement, so the reference that
      // ExportSizes returns is still valid when Write gets it.
      Write(ExportSizes(Record(kPad).ExportPoint(pad.at), pad.sizes).Integer(pad.shape));
    }
    WriteElements(kSymbol, symbol.id);
  }

  void WriteBoardSymbols() {
    // Copper areas count from 1, and those without a symbol are passed over.
    for (int area = 1; area <= kCopperAreaCount; ++area) WriteSpecialSymbol(CopperAreaSymbol(area));
    WriteSpecialSymbol(kAirgapMaskSymbol);
    WriteDrawing(kDimensions, kDimensionSymbol, "@DIM");
    WriteDrawing(kDesignNotes, kDesignNotesSymbol, "@DES");
  }

  void WriteSpecialSymbol(SymbolId id) {
    if (const auto symbol = kernel_.GetSymbol(id)) WriteDrawing(kSpecialSymbol, id, symbol->name);
  }

  void WriteDrawing(RecordType type, SymbolId id, std::string_view name) {
    // Needed for the dimensions and design notes, which come here directly; special symbols have
    // been looked up already.
    if (!kernel_.GetSymbol(id)) return;
    Write(Record(type).Integer(id).Text(name));
    WriteElements(type, id);
  }

  void WriteElements(RecordType owner, SymbolId symbol) {
    for (const SymbolElement& element : kernel_.SymbolElements(symbol)) {
      ExportRecord record = Record(ElementType(owner, element.kind));
      // Elements of library symbols and of a component's own symbol are not places on the board,
      // so they stay clear of the file's origin.
      AddGeometry(record, element, LiesOnBoard(owner) ? kRelative : kAbsolute);
      if (HasWidthCode(element.kind, element.layer)) {
        // A code is not a length, so it goes out as a plain number and not through the conversion
        // of sizes.
        record.Integer(element.width);
      } else {
        record.Size(element.width);
      }
      record.Integer(LayerNumber(element.layer)).Integer(element.flags).Integer(element.link);
      Write(record.LineText(element.text));
    }
  }

  std::string LabelOf(DeviceId device, int element) {
    const std::string label = kernel_.GetDeviceLabel(device, element);
    return label.empty() ? std::string(kNoLabel) : label;
  }

  void WriteDevice(const Device& device) {
    constexpr int kDeviceFlags = 0;  // The kernel keeps none.
    const auto layout = kernel_.GetDeviceElement(device.id, kLayoutElement);
    // Without a layout element the device is left out altogether, with its pins and groups.
    if (!layout) return;

    Write(Record(kDevice)
              .Integer(device.id)
              .Text(device.name)
              .Text(kernel_.GetDevicePrefix(device.id).value_or(""))
              .Text(layout->symbol_name)
              .Integer(device.group_count)
              .Integer(kDeviceFlags)
              .LineText(LabelOf(device.id, kLayoutElement)));
    for (const DevicePin& pin : kernel_.DevicePins(device.id, kLayoutElement)) {
      // The supply 0 gives "GN0" and 5 gives "VC5".
      const std::string supply = pin.supply == 0 ? "GN0" : "VC" + std::to_string(pin.supply);
      Write(Record(kSupplyPin).Text(supply).Integer(pin.pad));
    }
    // Groups count from 1; the layout element is fetched apart from them, under a number of its
    // own.
    for (int group = 1; group <= device.group_count; ++group) WriteGroup(device.id, group);
  }

  void WriteGroup(DeviceId device, int number) {
    const auto group = kernel_.GetDeviceElement(device, number);
    if (!group) return;

    // The second and fourth values go out as letters, so a 1 is written as "D".
    Write(Record(kGroup)
              .Text(group->symbol_name)
              .Integer(group->values[0])
              .Text(LetterOf(kGroupLetters, group->values[1]))
              .Integer(group->values[2])
              .Text(LetterOf(kGroupLetters, group->values[3]))
              .Integer(group->values[4])
              .Integer(group->values[5])
              .LineText(LabelOf(device, number)));
    for (const DevicePin& pin : kernel_.DevicePins(device, number)) {
      // The flags hold both the direction and the mark: 66 gives "T" from 66 & 3 = 2, and "v"
      // further down because bit 64 is set. A direction of 3 has no letter and gives "?".
      Write(Record(kGroupPin)
                .Integer(pin.pad)
                .Text(LetterOf(kDirectionLetters, pin.flags & kDirectionBits))
                .Integer(pin.supply)
                .Text(pin.flags & kPinMarkedV ? "v" : "i")
                .Integer(pin.swap_level));
    }
  }

  void WriteNet(const Net& net) {
    ExportRecord head = Record(kNet).Integer(net.id).Text(net.name).Integer(net.flags);
    Write(head.Integer(net.parent).Integer(net.number));
    for (const NetNode& node : kernel_.NetNodes(net.id)) {
      const PinId pin = node.pin;
      Write(Record(kNetNode).Integer(node.marks).Integer(pin.component).Integer(pin.number));
    }
  }

  void WritePage() {
    const Page page = kernel_.GetPageName(kBoardPage).value_or(Page{});
    // The name is fixed and not the stored one. Loading uses it just when the page has to be
    // created.
    ExportRecord head = Record(kPage).Integer(kBoardPage).Text("MAINPAGE").Integer(page.flags);
    // The box is written without kRelative, because its first corner is what becomes the origin on
    // loading.
    AddBox(head.ExportPoint(page.view_centre).Integer(page.view_zoom), board_.outline->box);
    Write(head);

    // The position is enough for a corner, since LoadOutlinePoint supplies the layer and a width
    // of 0.
    for (const StoredPoint& corner : kernel_.StoredPoints(board_.outline->trace)) {
      Write(Record(kOutlinePoint).ExportPoint(corner.anchor.Position(), kRelative));
    }
  }

  void WriteVia(const Via& via) {
    ExportRecord record = Record(kVia).Integer(via.id).Integer(via.page).Integer(via.flags);
    Write(record.Integer(via.tag).ExportPoint(via.at, kRelative));
  }

  void WriteComponent(const Component& component) {
    const auto place = kernel_.GetComponentPlacement(component.id).value_or(ComponentPlacement{});
    const NameLabel label = kernel_.GetNameLabel(component.id).value_or(NameLabel{});
    // The reference point is given in the symbol's own terms, so it is placed on the board with
    // the component below. A symbol without one has the component's origin stand in.
    const auto reference = AttributeText(component.symbol, kReferencePointLink);

    ExportRecord head = Record(kComponent).Integer(component.id).Text(component.name);
    head.Integer(component.page).Integer(component.flags);
    head.Integer(component.symbol).Integer(component.device);
    head.ExportPoint(place.origin, kRelative).Integer(place.size).Integer(place.rotation);
    head.Integer(place.mirrored).Integer(place.style);
    AddTextStyle(head.ExportPoint(label.offset), label.style);
    Write(head.ExportPoint(reference ? place.Place(reference->at) : place.origin, kRelative));

    const SchematicComponentId link = LinkOf(component.id);
    // Ends at the first group without an element, so a component that has no link writes no such
    // records.
    for (int group = 1; auto gate = kernel_.GetSchematicComponentElement(link, group); ++group) {
      Write(Record(kGateLink).Integer(group).Integer(gate->a));
    }
    // The value is written whole in one record; the loader cuts it into pieces again.
    if (const std::string value = kernel_.ComponentValueText(component.id); !value.empty()) {
      Write(Record(kComponentValue).Integer(component.id).LineText(value));
    }
    // These records get the types 602 to 606 and belong to the component above them.
    WriteElements(kComponent, OwnSymbol(component.id));
  }

  void WriteGate(const SchematicComponent& gate) {
    ExportRecord head = Record(kGate).Integer(gate.id).Text(gate.name).Integer(gate.flags);
    Write(head.Integer(gate.device).Integer(gate.number));
    for (int index = 1; auto use = kernel_.GetSchematicComponentElement(gate.id, index); ++index) {
      Write(Record(kGateElement).Integer(index).Integer(use->a).Integer(use->b));
    }
  }

  void WriteTrace(const Trace& trace) {
    ExportRecord head = Record(kTrace).Integer(trace.id).Integer(trace.net);
    Write(head.Integer(trace.page).Integer(trace.flags));

    for (const StoredPoint& point : kernel_.StoredPoints(trace.id)) {
      ExportRecord record = Record(kTracePoint);
      // The flags go first because their kind bits tell the loader which fields end the record.
      // The width is a length here, not a code.
      record.Integer(point.flags).Integer(LayerNumber(point.layer)).Size(point.width);

      const Anchor& anchor = point.anchor;
      // A bend ends in a point, a via in one number, and a pin in two, the component before the
      // pin. ReadAnchor takes them in just this form.
      if (anchor.IsBend()) record.ExportPoint(anchor.Position(), kRelative);
      if (anchor.IsVia()) record.Integer(anchor.Via());
      if (anchor.IsPin()) record.Integer(anchor.Pin().component).Integer(anchor.Pin().number);
      Write(record);
    }
  }

  void WriteText(const FreeText& text) {
    ExportRecord record = Record(kText).Integer(text.tag).Integer(text.page).Integer(text.flags);
    AddTextStyle(record.ExportPoint(text.at, kRelative), text.style);

    // Both the flag and the sign are required. The text then goes out verbatim, which keeps its
    // leading line break; a text with only one of the two is written like any other.
    const bool is_error_mark =
        (text.flags & kTextErrorMark) && text.text.starts_with(kErrorMarkSign);
    Write(is_error_mark ? record.Verbatim(text.text) : record.LineText(text.text));
  }

  // The kernel, the units and the file are borrowed and must outlive the writer.
  Kernel& kernel_;
  const ExportUnits& units_;
  ExportFile& file_;
  // Read once, on construction. The header and the page both use its outline, which therefore has
  // to exist.
  BoardName board_;
};

}  // namespace

void WriteAsciiDatabase(Kernel& kernel, const ExportUnits& units, ExportFile& file) {
  BoardWriter(kernel, units, file).WriteAll();
}

}  // namespace etchwork::exchange
