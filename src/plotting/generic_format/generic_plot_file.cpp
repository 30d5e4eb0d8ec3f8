/*
 * Writes and reads one layer of a board as comma-separated records. The writing functions keep no
 * state, and each gives a single record. For reading, ReadGenericPlot hands the lines to a
 * PlotReader until one starts with '#', and Fields takes each record apart and notes whether it
 * was sound. PlotReader carries the section, the via sizes, the pen and the stroke width from one
 * record to the next, so the order of the records matters. A single unsound record spoils the
 * whole plot.
 */
#include "plotting/generic_format/generic_plot_file.h"

#include <algorithm>
#include <utility>

#include "modules/units.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "platform/text_reader.h"

namespace etchwork::plotting {
namespace {

constexpr std::string_view kReferenceSection = "REF";  // Only other writers make one.
constexpr std::string_view kRectangleEnd = "R";
constexpr std::string_view kArcEnd = "A";

constexpr std::string_view kWidthKey = "XMAX=";
constexpr std::string_view kHeightKey = "YMAX=";
constexpr std::string_view kLayerKey = "LAYER=";
constexpr std::string_view kViaSizeKey = "D=";
constexpr std::string_view kViaHoleKey = "H=";

// Needs at least one field, since the last comma is taken off again. A field may itself be a
// joined record: a PointRecord counts as two fields for the reader.
std::string Joined(std::initializer_list<std::string_view> fields) {
  std::string record;
  for (const std::string_view field : fields) record.append(field).push_back(',');
  record.pop_back();
  return record;
}

std::string Keyed(std::string_view key, std::string_view value) {
  return std::string(key).append(value);
}

// Three decimals of an inch keep whole mils: 50 mils are written as 0.05 inch, and Size turns that
// back into 50.
std::string SizeText(int mils) {
  return TrimmedLeft(FormatNumber(static_cast<double>(mils) / kMilsPerInch, 3));
}

std::string RoleText(AirgapRole role) { return std::to_string(static_cast<int>(role)); }

// Hands out the fields of a record in order. Places are cut down to what a drawing can have; a
// size beyond the largest spoils the record, as a missing field does.
class Fields {
 public:
  explicit Fields(std::string_view record) : rest_(record) {}

  bool sound() const { return sufficed_ && sizes_fit_; }

  std::string_view Text() {
    // Reading with nothing left marks the record as too short. An empty field between commas is
    // allowed: "1,,2" gives "1", "" and "2", and a fourth call fails.
    sufficed_ = sufficed_ && !rest_.empty();
    const std::string_view field = rest_.substr(0, rest_.find(','));
    // The last field has no comma behind it, so the step is held to what is left.
    rest_.remove_prefix(std::min(field.size() + 1, rest_.size()));
    return field;
  }

  // What follows the key, in whichever of the remaining fields has it.
  Fields After(std::string_view key) {
    // Fields before the key are used up, so keys must be asked for in the order in which they
    // stand in the record. A missing key uses up the rest and leaves the record unsound. The
    // result has its own soundness, so an empty title after its key does no harm.
    while (sufficed_) {
      const std::string_view field = Text();
      if (field.starts_with(key)) return Fields(field.substr(key.size()));
    }
    return Fields("");
  }

  int Number(double factor = 1) {
    constexpr int kFurthest = 4 * kGreatestWord;
    return std::clamp(Round(TextValue(Text()) * factor), -kFurthest, kFurthest);
  }

  // The braces make the two reads run from left to right, x before y. The braced lists in
  // PlotReader rely on this as well.
  Point Place() { return {Number(), Number()}; }
  int Size() {
    const int size = Number(kMilsPerInch);
    // A size of 0.3 inch is 300 mils, beyond the largest of 255, and spoils the record. A negative
    // size becomes 0 instead.
    sizes_fit_ = sizes_fit_ && size <= kLargestPlotSize;
    return std::max(size, 0);
  }
  // Angles come in degrees and are scaled to the units of kQuarterTurn, so 90 gives exactly one
  // quarter turn.
  int Degrees() { return Number(kQuarterTurn / 90.0); }

  AirgapRole Role() {
    const auto role = static_cast<AirgapRole>(Number());
    // A number that is neither the mask nor the reference counts as foreign: 7 gives kForeign.
    return role == AirgapRole::kMask ? role : RoleOf(role == AirgapRole::kReference);
  }

 private:
  std::string_view rest_;
  bool sufficed_ = true;
  bool sizes_fit_ = true;
};

class PlotReader {
 public:
  // False for a record that is too short, or has a size beyond the largest.
  bool Read(std::string_view record) {
    Fields fields(record);
    if (record.starts_with('(')) {
      OpenSection(fields);
    } else if (record.starts_with(')')) {
      section_.clear();
    } else if (record.starts_with('*')) {
      // The component's name is not kept; the record just marks that the next pad begins a
      // component.
      next_is_first_pad_ = true;
    } else {
      ReadItem(fields);
    }
    return fields.sound();
  }

  GenericPlot& plot() { return plot_; }

 private:
  void OpenSection(Fields& fields) {
    // Drops the bracket: "(VIAS" names the section "VIAS". In a section that ReadItem does not
    // know, the items are passed over without harm to the plot.
    section_ = fields.Text().substr(1);
    // A section does not inherit the stroke width of the one before it.
    stroke_width_ = 0;
    if (section_ == "LAYOUT") {
      plot_.size = {fields.After(kWidthKey).Number(), fields.After(kHeightKey).Number()};
      plot_.layer_title = fields.After(kLayerKey).Text();
    } else if (section_ == kViaSection) {
      via_size_ = fields.After(kViaSizeKey).Size();
      via_hole_ = fields.After(kViaHoleKey).Size();
    }
  }

  void ReadItem(Fields& fields) {
    if (section_ == kOutlineSection) {
      plot_.outline.push_back(fields.Place());
    } else if (section_ == kPadSection) {
      // The exchange clears the mark as it reads it, so the later pads of the component are not
      // first.
      plot_.pads.push_back({fields.Place(), fields.Size(), fields.Size(), fields.Number() != 0,
                            fields.Role(), std::exchange(next_is_first_pad_, false)});
    } else if (section_ == kViaSection) {
      // A via record holds just its place and role; the sizes come from the start of the section,
      // as ViaSectionStart writes them.
      plot_.vias.push_back({fields.Place(), via_size_, via_hole_, false, fields.Role()});
    } else if (section_ == kTraceSection) {
      ReadConductor(fields);
    } else if (section_ == kPrintSection || section_ == kTextSection ||
               section_ == kReferenceSection) {
      ReadVectorItem(fields);
    }
  }

  void ReadConductor(Fields& fields) {
    const Point at = fields.Place();
    // For an arc these two numbers are the start and the sweep, not a point. ConductorRecord
    // writes them without turning them into degrees, and they are taken over unscaled.
    const Point second = fields.Place();
    const std::string_view end = fields.Text();
    // The second end is passed over, since the first one decides the kind of shape.
    fields.Text();
    const int width = fields.Size();
    // Has a meaning for arcs alone; lines and rectangles have an "x" in this place.
    const int radius = fields.Number();

    // Whatever the end is, the shape is a line unless the end is that of a rectangle or an arc. So
    // the pad, via and bend ends of a segment need no cases of their own.
    SymbolElement shape = SymbolElement::MakeLine(at, second, {}, width);
    if (end == kRectangleEnd) shape = SymbolElement::MakeRectangle(at, second, {}, width);
    if (end == kArcEnd) shape = SymbolElement::MakeArc({at, radius, second.x, second.y}, {}, width);
    plot_.conductors.push_back({shape, fields.Role()});
  }

  void ReadVectorItem(Fields& fields) {
    const std::string_view kind = fields.Text();
    if (kind == "L") {
      stroke_width_ = fields.Number();
    } else if (kind == "M") {
      pen_ = fields.Place();
    } else if (kind == "D") {
      // The old pen position starts the line and the new one ends it, so draws join up: M to 0,0,
      // then D to 10,0 and D to 10,5 give two lines that meet at 10,0.
      const Point from = std::exchange(pen_, fields.Place());
      plot_.strokes.push_back(SymbolElement::MakeLine(from, pen_, {}, stroke_width_));
    } else if (kind == "ARC") {
      const Arc arc{fields.Place(), fields.Number(), fields.Degrees(), fields.Degrees()};
      plot_.strokes.push_back(SymbolElement::MakeArc(arc, {}, stroke_width_));
    } else if (kind == "C") {
      const Arc circle{fields.Place(), fields.Number(), 0, kFullTurn};
      plot_.strokes.push_back(SymbolElement::MakeArc(circle, {}, stroke_width_));
    }
  }

  GenericPlot plot_;
  std::string section_;
  bool next_is_first_pad_ = false;
  int via_size_ = 0;
  int via_hole_ = 0;
  int stroke_width_ = 0;
  Point pen_;
};

}  // namespace

std::string HeaderRecord(std::string_view board, Point size, std::string_view layer_title) {
  return Joined({"(LAYOUT", board, Keyed("UNIT=", NumberText(kMilsPerInch)),
                 Keyed(kWidthKey, NumberText(size.x)), Keyed(kHeightKey, NumberText(size.y)),
                 Keyed(kLayerKey, layer_title)});
}

std::string TrailerRecord(std::string_view board) { return Joined({")END LAYOUT", board}); }

std::string SectionStart(std::string_view section) { return Keyed("(", section); }

std::string ViaSectionStart(int size, int hole) {
  return Joined({SectionStart(kViaSection), Keyed(kViaSizeKey, SizeText(size)),
                 Keyed(kViaHoleKey, SizeText(hole))});
}

std::string SectionEnd(std::string_view section) { return Keyed(")END ", section); }

std::string PointRecord(Point at) { return Joined({NumberText(at.x), NumberText(at.y)}); }

std::string ComponentRecord(std::string_view name) { return Keyed("*", name); }

std::string PinRecord(const PlottedPad& pad) {
  return Joined({PointRecord(pad.at), SizeText(pad.size), SizeText(pad.hole),
                 pad.square ? "1" : "0", RoleText(pad.role)});
}

std::string ViaRecord(Point at, AirgapRole role) {
  return Joined({PointRecord(at), RoleText(role)});
}

std::optional<std::string> ConductorRecord(const Conductor& conductor) {
  const SymbolElement& shape = conductor.shape;
  switch (shape.kind) {
    case ElementKind::kLine:
      return SegmentRecord(conductor, kBendEnd, kBendEnd);
    case ElementKind::kRectangle:
      return Joined({PointRecord(shape.at), PointRecord(shape.extent), kRectangleEnd, kRectangleEnd,
                     SizeText(shape.width), "x", RoleText(conductor.role)});
    case ElementKind::kArc:
      return Joined({PointRecord(shape.at), NumberText(shape.start), NumberText(shape.sweep),
                     kArcEnd, kArcEnd, SizeText(shape.width), NumberText(shape.radius),
                     RoleText(conductor.role)});
    default:
      return std::nullopt;
  }
}

std::string PadEnd(std::optional<int> size) { return Keyed("P=", size ? SizeText(*size) : ".0"); }

std::string ViaEnd(int size) { return Keyed("V=", SizeText(size)); }

std::string SegmentRecord(const Conductor& line, std::string_view from_end,
                          std::string_view to_end) {
  return Joined({PointRecord(line.shape.at), PointRecord(line.shape.to), from_end, to_end,
                 SizeText(line.shape.width), "x", RoleText(line.role)});
}

PlotReading ReadGenericPlot(std::string text) {
  using enum PlotFault;
  TextReader lines(std::move(text));
  PlotReader reader;
  bool sound = true;
  for (;;) {
    const auto record = lines.ReadLine();
    // The text ran out before its last record. This is reported even if a record was unsound,
    // because it is the end of the text that is met first.
    if (!record) return {.fault = kUnfinished};
    if (record->starts_with('#')) break;
    // After the first unsound record the others are no longer parsed, but the loop still goes on
    // to look for the last record.
    sound = sound && (IsBlank(*record) || reader.Read(*record));
  }
  const Point size = reader.plot().size;
  // A plot without a layout record keeps the size 0 by 0 and fails here.
  const auto fits = [](int side) { return side > 0 && side <= kLargestDrawing; };
  if (!sound || !fits(size.x) || !fits(size.y)) return {.fault = kInvalid};
  return {std::move(reader.plot())};
}

}  // namespace etchwork::plotting
