/*
 * Lays out five table screens for editing the size tables: trace widths, text sizes, default pads,
 * outline widths and text line widths. Each Edit function gives Run an end field and a function
 * that draws the whole screen from the tables. The row helpers take table entries by reference and
 * hand them to ShowValue with a field and a range. Sizes are held in mils, text sizes as codes to
 * be multiplied by a step; millimetres and inches are made only for display.
 */
#include "postprocess/size_tables/screens.h"

#include "platform/text.h"

namespace etchwork::postprocess {
namespace {

// These lines are padded to 49 characters, like the first lines they are put under. From note
// column 32 they end at column 80, so the note forms an even block. Keep the length when changing
// the words.
constexpr std::string_view kPenplotNote = " are used only in graphics and penplotting.      ";
constexpr std::string_view kApertureNote = " Proper apertures must be assigned to ensure     ";
constexpr std::string_view kResultNote = " correct photoplotted results (APERTURE TABLES)  ";

constexpr TableHeading kTraceHeading = {
    .lines = {"GRAPHICS MENU TRACE WIDTH TABLE", "FOR INSTANT SELECTION", "Type in trace widths"},
    .note = {" Trace Width values assigned below to Menu Boxes ", kPenplotNote, kApertureNote,
             kResultNote},
    .note_column = 32,
    .column_heads = " MENU BOX   D-CODE  WIDTH <mm>                 WIDTH <inch>"};

constexpr TableHeading kTextSizeHeading = {
    .lines = {"TEXT SIZE TABLE (LAYOUT)", "Type in text sizes in range:"},
    .note = {" Text size values listed in RED indicate       ",
             " WIDTHS which are not proportional to HEIGHTS. ",
             " Last column displays text width value which is",
             " recommended as proportional for text height.  "},
    .note_column = 34,
    .column_heads =
        "CODE HEIGHT mm/inch           WIDTH mm/inch          PROPORTIONAL WIDTH mm/inch"};

constexpr TableHeading kPadHeading = {
    .lines = {"DEFAULT SYMBOL CREATION", "PAD DIAMETERS/SIZES", "Type in diameters/sizes"},
    .note = {" Diameters or sizes assigned below are used as  ",
             " default whenever new pad is created in symbol. ",
             " Proper apertures must be assigned to ensure    ",
             " correct photoplotted results (APERTURE TABLES) "},
    .note_column = 30,
    .column_heads =
        "    LAYERS         Dcode   Size <mm>             Size <inch>            Shape"};

constexpr TableHeading kOutlineHeading = {
    .lines = {"BOARD/SILK SCREEN OUTLINE WIDTH", "", "Type in outline widths"},
    .note = {" Board/Silk Screen Outline Widths assigned below ", kPenplotNote, kApertureNote,
             kResultNote},
    .note_column = 32,
    .column_heads = "       ITEM                     D-CODE         OUTLINE WIDTH   "};

constexpr TableHeading kTextLineHeading = {
    .lines = {"TEXT LINES WIDTH TABLE", "", "Type in text line widths"},
    .note = {" Text Lines Width values assigned to Text  Sizes ", kPenplotNote, kApertureNote,
             kResultNote},
    .note_column = 32,
    .column_heads = "CODE   TEXT HEIGHT & WIDTH      D-CODE         TEXT LINES WIDTH"};

// The leading numbers stay clear of the ids that the screens give their own fields. Text widths
// count from 11, so 20 leaves room for nine sizes; the pads use 1 to 4 and from 101 up, so 5 is
// free.
constexpr EndField kTraceEnd{100, {24, 64}, "Accept settings:"};
constexpr EndField kTextSizeEnd{20, {24, 30}, "Accept settings:"};
constexpr EndField kPadEnd{5, {20, 25}, "Accept settings:"};
constexpr EndField kLineWidthEnd{100, {20, 18}, "Accept settings"};

// The size of code 1 is the step from one code to the next. By the ranges printed in EditTextSizes
// that is 6 mils of height and 4 of width, so code 100 stands for 600 and 400 mils.
constexpr Point kTextStep = TextSize{1, 1}.Character();
constexpr SizeRange kTextHeights{1, 100, kTextStep.y};
constexpr SizeRange kTextWidths{1, 100, kTextStep.x};

constexpr TextPosition kRangePlace{4, 10};

// Where the value stands in each unit, and where a new one is typed.
struct ValueColumns {
  int millimetres;
  int millimetre_input;
  int inches;
  int inch_input;
};

ValueField FieldAt(int id, int row, const ValueColumns& columns, std::string millimetres,
                   std::string inches) {
  return {id,
          row,
          {std::move(millimetres), columns.millimetres, columns.millimetre_input},
          {std::move(inches), columns.inches, columns.inch_input}};
}

ValueField WidthField(int id, int row, const ValueColumns& columns, int mils) {
  return FieldAt(id, row, columns, MillimetreDigits(mils, 3, 7) + "mm ",
                 InchDigits(mils, 7) + kInchMark + " ");
}

std::string TextMillimetres(int mils) { return MillimetreDigits(mils, 2, 5) + "mm"; }
std::string TextInches(int mils) { return InchDigits(mils, 4) + kInchMark; }
std::string TextMeasure(int mils) { return TextMillimetres(mils) + "/" + TextInches(mils); }

void ShowLineWidthHeading(TableScreen& table, const TableHeading& heading) {
  table.ShowHeading(heading);
  table.screen().PrintAt({kRangePlace.row, 1}, "in range:", kTitleColours);
  // This text is fixed and does not follow kApertureSizes, so a change there needs one here too.
  // The two units agree after cutting digits: 1 mil is 0.0254 mm and 255 mils are 6.477 mm.
  table.ShowRange(kRangePlace, " .025 to 6.4 mm ", " .001 to .255\" ");
}

// The first width has the lowest row, as in the width menu.
void ShowTraceWidth(TableScreen& table, int index, int& mils) {
  constexpr int kCodeColumn = 12;
  constexpr ValueColumns kColumns{20, 31, 47, 58};

  // Rows run against the index: index 0 lands on the last row and the highest index on
  // kFirstTableRow.
  const int row = kFirstTableRow + kTraceWidthCount - 1 - index;
  // Index 0 is box B, index 1 box C. The cast is needed because the sum is an int, not a
  // character.
  table.screen().PrintAt({row, 1}, Blanks(4) + static_cast<char>('B' + index));
  ValueField field = WidthField(index + 1, row, kColumns, mils);
  // A width of 0 is an empty box. Both texts become blanks of the same length, which covers digits
  // left from an earlier value, and no D-code is shown. ShowValue is still called, so the box
  // keeps its field.
  if (mils == 0) {
    for (ValueText* value : {&field.millimetres, &field.inches}) {
      value->text.assign(value->text.size(), ' ');
    }
  } else {
    table.ShowDCode({row, kCodeColumn}, mils, ApertureColumn::kLine);
  }
  table.ShowValue(field, mils, kApertureSizes);
}

void ShowTextSize(TableScreen& table, int index, TextSize& size) {
  constexpr ValueColumns kHeightColumns{5, 19, 13, 19};
  constexpr ValueColumns kWidthColumns{30, 44, 38, 44};
  constexpr int kFirstWidthField = 11;
  constexpr int kProportionalColumn = 60;
  constexpr Colours kProportionalColours{kWhite, kMagenta};

  const int row = kFirstTableRow + index;
  // Shows one measure of the size in both units. A size is proportional when its two codes are
  // equal; if they differ, height and width both warn. Height code 10 is 60 mils and goes with
  // width code 10, 40 mils; a width code of 8, 32 mils, makes both warn.
  const auto show = [&](int id, const ValueColumns& columns, int& code, SizeRange range) {
    const int mils = code * range.step;
    ValueField field = FieldAt(id, row, columns, TextMillimetres(mils), TextInches(mils));
    field.warns = size.width_code != size.height_code;
    table.screen().PrintAt({row, columns.inches - 1}, "/");
    table.ShowValue(field, code, range);
  };

  table.screen().PrintAt({row, 1}, RightAligned(std::to_string(index + 1), 2));
  show(index + 1, kHeightColumns, size.height_code, kTextHeights);
  show(index + kFirstWidthField, kWidthColumns, size.width_code, kTextWidths);
  // The recommended width is the height code taken in width steps: height code 10 gives 10 * 4 =
  // 40 mils, whatever width is set.
  table.screen().PrintAt({row, kProportionalColumn},
                         TextMeasure(size.height_code * kTextWidths.step), kProportionalColours);
}

void ShowDefaultPad(TableScreen& table, int index, SizeTables& sizes) {
  constexpr std::string_view kLabels[kDefaultPadCount] = {
      "COMP./SOLD. Mask:  ", "COMP./SOLD. Layer: ", "MIDDLE Layers:     ", "HOLE Diameter:     "};
  constexpr int kCodeColumn = 20;
  constexpr ValueColumns kColumns{28, 39, 50, 61};
  constexpr int kFirstShapeField = 101;
  constexpr int kShapeColumn = 71;

  const int row = kFirstTableRow + index;
  int& mils = sizes.pads[index];
  table.screen().PrintAt({row, 1}, kLabels[index]);
  table.ShowValue(WidthField(index + 1, row, kColumns, mils), mils, kPadSizes);
  // Entries past the shaped pads, such as the hole, have neither a D-code nor a shape.
  if (index >= kShapedPadCount) return;

  // Each shaped pad has one bit in square_pads. A value of 5 sets bits 0 and 2, so indexes 0 and 2
  // are square and index 1 is round. The shape also selects the aperture column in which the
  // D-code is looked up.
  const int bit = 1 << index;
  const bool square = (sizes.square_pads & bit) != 0;
  table.ShowDCode({row, kCodeColumn}, mils,
                  square ? ApertureColumn::kSquareFlash : ApertureColumn::kRoundFlash);
  // The blank after <round> makes both labels eight characters long, so that either one covers the
  // other.
  table.ShowSwitch(kFirstShapeField + index, square ? "<square>" : "<round> ", {row, kShapeColumn},
                   sizes.square_pads, bit);
}

void ShowLineWidth(TableScreen& table, int id, int row, std::string_view label, int& mils) {
  constexpr int kCodeColumn = 33;
  constexpr ValueColumns kColumns{41, 51, 61, 69};

  table.screen().PrintAt({row, 1}, label);
  table.ShowDCode({row, kCodeColumn}, mils, ApertureColumn::kLine);
  table.ShowValue(FieldAt(id, row, kColumns, MillimetreDigits(mils, 3, 6) + "mm ",
                          InchDigits(mils, 5) + kInchMark + " "),
                  mils, kApertureSizes);
}

}  // namespace

void EditTraceWidths(TableScreen& table, SizeTables& sizes) {
  table.Run(kTraceEnd, [&] {
    ShowLineWidthHeading(table, kTraceHeading);
    for (int index = 0; index < kTraceWidthCount; ++index) {
      ShowTraceWidth(table, index, sizes.trace_widths[index].mils());
    }
  });
}

void EditTextSizes(TableScreen& table, SizeTables& sizes) {
  table.Run(kTextSizeEnd, [&] {
    table.ShowHeading(kTextSizeHeading);
    // Widths and heights have separate ranges here, as one code stands for a different length in
    // each. The figures are fixed text and must be kept in step with kTextHeights and kTextWidths.
    table.ShowRange({3, 5}, " .15 to 15.24 mm (height) ", " .006 to .600\" (height) ");
    table.ShowRange({4, 5}, " .10 to 10.15 mm (width)  ", " .004 to .400\" (width)  ");
    for (int index = 0; index < kTextSizeCount; ++index) {
      ShowTextSize(table, index, sizes.text_sizes[index]);
    }
  });
}

void EditDefaultPads(TableScreen& table, SizeTables& sizes) {
  table.Run(kPadEnd, [&] {
    table.ShowHeading(kPadHeading);
    table.screen().PrintAt({kRangePlace.row, 1}, "in range:", kTitleColours);
    table.ShowRange(kRangePlace, " .0 to 6.4 mm ", " .000 to .255\" ");
    for (int index = 0; index < kDefaultPadCount; ++index) ShowDefaultPad(table, index, sizes);
  });
}

void EditOutlineWidths(TableScreen& table, SizeTables& sizes) {
  constexpr int kSilkRow = 11;
  table.Run(kLineWidthEnd, [&] {
    ShowLineWidthHeading(table, kOutlineHeading);
    ShowLineWidth(table, 1, kFirstTableRow, "     Board Outline Width", sizes.board_outline.mils());
    ShowLineWidth(table, 2, kSilkRow, "     Silk Screen Line Width", sizes.silk.mils());
  });
}

void EditTextLines(TableScreen& table, SizeTables& sizes) {
  table.Run(kLineWidthEnd, [&] {
    ShowLineWidthHeading(table, kTextLineHeading);
    for (int index = 0; index < kTextSizeCount; ++index) {
      // The text size, height before width, only labels the row. What the field holds is the line
      // width from text_lines at the same index, so both tables must keep the same order.
      const Point character = sizes.text_sizes[index].Character();
      const std::string label = "  " + std::to_string(index + 1) + " " + TextMeasure(character.y) +
                                " " + TextMeasure(character.x);
      ShowLineWidth(table, index + 1, kFirstTableRow + index, label,
                    sizes.text_lines[index].mils());
    }
  });
}

}  // namespace etchwork::postprocess
