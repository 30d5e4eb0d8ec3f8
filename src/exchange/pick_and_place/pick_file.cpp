/*
 * Writes the board's header, then its outline and its components, once for the top and once for
 * the bottom. PickWriter settles the chosen columns when it is built, and both the titles and the
 * rows follow that one list. Positions pass through PickPoint, which turns the board over for the
 * bottom and applies the relative origin, while sizes bypass it. Errors are not looked at here, as
 * ExportFile remembers them until it is closed.
 */
#include "exchange/pick_and_place/pick_file.h"

#include "modules/board_name.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::exchange {
namespace {

enum class Side { kTop, kBottom };

// An optional column: its title, the point of PartGeometry that fills it, and whether that point
// is a size, not a place.
struct Column {
  std::string_view title;
  Point PartGeometry::*value;
  bool is_size = false;
};

// The position in this table is the column's number in PickColumns, and with it in the menu and in
// the stored options. Moving a row would make saved choices refer to other columns.
constexpr Column kColumns[kPickColumnCount] = {
    {"Entry_1_XY_pos", &PartGeometry::position},
    {"User_ref_XY_pos", &PartGeometry::user_reference},
    {"Pad_XY_size", &PartGeometry::pad_size, true},
    {"Outline_XY_size", &PartGeometry::outline_size, true},
    {"Global_XY_size", &PartGeometry::global_size, true},
    {"Pad_cent_XY_pos", &PartGeometry::pad_centre},
    {"Outline_cent_XY_pos", &PartGeometry::outline_centre},
    {"Global_cent_XY_pos", &PartGeometry::global_centre},
};

constexpr int kDegreesPerQuarterTurn = 90;

// Lives for one file only. It refers to the units and the file without owning them, so both must
// outlast it.
class PickWriter {
 public:
  PickWriter(Kernel& kernel, const PickColumns& chosen, const ExportUnits& units, ExportFile& file)
      : kernel_(kernel), units_(units), file_(file), board_(ReadBoardName(kernel)) {
    for (int index = 0; index < kPickColumnCount; ++index) {
      if (chosen[index]) columns_.push_back(kColumns[index]);
    }
  }

  void WriteAll(const std::vector<ListedPart>& parts) {
    file_.BeginSection("Common Data            <F10> Cancel");
    WriteHeader();

    file_.BeginSection("Board Outline          <F10) Cancel");
    Write(Record("@BOARDOUTLINE"));
    WriteOutline(Side::kTop, "@ENDTOP");
    WriteOutline(Side::kBottom, "@ENDBOTTOM");

    Write(Record("@COMPONENTS"));
    file_.BeginSection("Components  Top        <F10> Cancel");
    WriteParts(parts, Side::kTop, "@ENDTOP");
    file_.BeginSection("Components  Bottom     <F10> Cancel");
    WriteParts(parts, Side::kBottom, "@ENBOTTOM");
    Write(Record("@ENDFILE"));
  }

 private:
  ExportRecord Record(std::string_view first_field) const { return {first_field, units_}; }
  void Write(const ExportRecord& record) { file_.WriteExportRecord(record); }
  void BeginSide(Side side) { Write(Record(side == Side::kTop ? "@TOP" : "@BOTTOM")); }

  // For the bottom the board is turned over, so that its right edge comes to the left.
  Point PickPoint(Point point, Side side) const {
    // The outline is used without a test, here and in the methods below, so the board must have
    // one.
    const Box& box = board_.outline->box;
    const bool top = side == Side::kTop;
    // On a board from x 1000 to 5000, a point at 1500 becomes -1500 when seen from the bottom. The
    // corner is then at -5000, so the relative x is 3500, the distance from the right edge; from
    // the top it would be 500. The y is the same from both sides.
    const Point seen{top ? point.x : -point.x, point.y};
    const Point corner{top ? box.least.x : -box.greatest.x, box.least.y};
    return units_.relative ? seen - corner : seen;
  }

  void WriteHeader() {
    Write(Record("@BOARD").Text(board_.name));
    // The flag for coordinates covers the whole file, since sizes are written through ExportPoint
    // as well.
    Write(Record("@UNIT").Text(units_.coordinates_in_mm ? "M" : "I"));
    Write(Record("@REF").Text(units_.relative ? "R" : "B"));
    Write(Record("@BSIZE").ExportPoint(board_.outline->box.Size()));
    Write(Record("@COMPINFO"));

    // These titles must match the first five fields of WritePart in number and order. Each title
    // that follows stands for two fields, an x and a y.
    ExportRecord titles = Record("Seq_no");
    titles.Text("Comp_name").Text("Dev_name").Text("Comp_value").Text("Comp_rot");
    for (const Column& column : columns_) titles.Text(column.title);
    Write(titles);
  }

  void WriteOutline(Side side, std::string_view end) {
    BeginSide(side);
    // The corners keep their stored order on both sides, so the mirrored outline runs round in the
    // opposite direction.
    for (const TracePoint& corner : kernel_.TracePoints(board_.outline->trace)) {
      // ExportPoint is left at absolute because PickPoint has already taken off the corner; a
      // relative point would be shifted twice.
      Write(Record(NumberText(corner.index)).ExportPoint(PickPoint(corner.at, side)));
    }
    Write(Record(end));
  }

  void WriteParts(const std::vector<ListedPart>& parts, Side side, std::string_view end) {
    BeginSide(side);
    // The sequence counts only the parts of this side and starts at 1 again for the other, while
    // the sorted order is kept.
    for (int sequence = 0; const ListedPart& part : parts) {
      // A part belongs to the bottom exactly when its placement is mirrored.
      if (part.placement.mirrored == (side == Side::kBottom)) WritePart(part, ++sequence, side);
    }
    Write(Record(end));
  }

  void WritePart(const ListedPart& part, int sequence, Side side) {
    ExportRecord record = Record(NumberText(sequence));
    // The device still has the padding that the sort relied on, and it is cut off only here.
    record.Text(part.name).Text(CutAtBlank(part.device));
    record.Text(part.value.empty() ? "none" : part.value);
    // A rotation of 3 quarter turns is written as 270.
    record.Integer(part.placement.rotation * kDegreesPerQuarterTurn);
    for (const Column& column : columns_) {
      const Point value = part.geometry.*column.value;
      // A size has no place on the board: PickPoint would make its x negative on the bottom and
      // take the corner off it.
      record.ExportPoint(column.is_size ? value : PickPoint(value, side));
    }
    Write(record);
  }

  Kernel& kernel_;
  const ExportUnits& units_;
  ExportFile& file_;
  BoardName board_;
  std::vector<Column> columns_;
};

}  // namespace

void WritePickFile(Kernel& kernel, const std::vector<ListedPart>& parts, const PickColumns& columns,
                   const ExportUnits& units, ExportFile& file) {
  PickWriter(kernel, columns, units, file).WriteAll(parts);
}

}  // namespace etchwork::exchange
