/*
 * Shows a menu of the size tables and the aperture table file until the settings are accepted.
 * RunYardelo reads the tables from the kernel once, lets the edit screens change that copy, and
 * writes it back only after the accept field is picked. It then chains to the program that is to
 * follow.
 */
#include "postprocess/size_tables/yardelo.h"

#include "modules/aperture_file.h"
#include "modules/hand_over.h"
#include "platform/text.h"
#include "postprocess/frame/table_choice.h"
#include "postprocess/frame/text_pieces.h"
#include "postprocess/size_tables/screens.h"

namespace etchwork::postprocess {
namespace {

constexpr ProgramOptions kOptions = {.name = "YARDELO", .answers_missing_module = true};

// Their fields are numbered from 1.
constexpr struct {
  std::string_view label;
  void (*edit)(TableScreen&, SizeTables&);
} kTables[] = {
    {"Current Trace Width Table (Graphics Menu)", EditTraceWidths},
    {"Current Text Size Table", EditTextSizes},
    {"Current Symbol Create Pad Diameters", EditDefaultPads},
    {"Current Board/Silk Screen Outline Width", EditOutlineWidths},
    {"Current Text Lines Width Table", EditTextLines},
};

// The ids go on from the five entries of kTables, so a table added there moves both.
constexpr int kApertureTableField = 6;
constexpr int kAcceptField = 7;

constexpr TextPosition kHeadingPlace{3, 20};
constexpr int kMenuColumn = 22;
constexpr int kNoteColumn = 10;
constexpr Sound kNoteTone{40, kClockTick};

void ShowMenu(Frame& frame, const std::string& table_name) {
  TextScreen& screen = frame.screen;
  ShowSuiteTitle(frame);
  screen.PrintAt(kHeadingPlace, "CURRENT BOARD POSTPROCESSING PARAMETERS", kTitleColours);

  const auto show_entry = [&](int id, std::string_view label) {
    // Entries stand on every second row: id 1 on row 5, id 7 on row 17.
    frame.fields.ShowHotField(id, label, {kHeadingPlace.row + 2 * id, kMenuColumn});
  };
  int id = 0;
  for (const auto& table : kTables) show_entry(++id, table.label);
  show_entry(kApertureTableField, "Select current Aperture Table file");
  show_entry(kAcceptField, "Accept settings");

  frame.speaker.Tone(kNoteTone);
  screen.PrintAt({22, kNoteColumn}, " All new settings exchange default values.          ",
                 kBannerColours);
  screen.PrintAt({23, kNoteColumn}, " They are only valid for currently processed board. ",
                 kBannerColours);
  screen.PrintAt({24, kNoteColumn}, " Selected Aperture Table file: ", {kWhite, kBlack});
  PrintIn(screen, {kWhite, kGreen}, FixedWidth(table_name, kNameLength));
  PrintIn(screen, {kWhite, kBlack}, Blanks(13));
}

}  // namespace

void RunYardelo(Machine& machine) {
  Frame frame(machine, kOptions);
  Kernel& kernel = frame.kernel;
  frame.LeaveGraphics();
  const std::string caller = TakeReturnProgram(kernel).value_or("JOVANTIK");
  std::string table_name = ReadApertureSelection(kernel, frame.files).value_or(kUnreadableTable);
  SizeTables sizes = ReadSizeTables(kernel);
  // One object serves the whole loop, so its changed() covers the edits made on all the screens.
  TableScreen table(frame);

  for (;;) {
    ShowMenu(frame, table_name);
    const int id = frame.fields.WaitHotField().id;
    if (id == kAcceptField) break;

    if (id != kApertureTableField) {
      // Ids 1 to 5 are indexes 0 to 4 of kTables.
      kTables[id - 1].edit(table, sizes);
    } else if (const auto name = SelectTableFile(frame, kCurrentTableTitle)) {
      // Without a choice the old name stays, but a file that cannot be used replaces it with
      // kUnreadableTable.
      table_name = UseApertureTable(frame, *name) ? *name : kUnreadableTable;
    }
  }

  frame.speaker.Tone(kHighKeyClick);
  WriteSizeTables(kernel, sizes);
  // Picking another aperture table does not count as a change here, as only typed values and
  // switches set the flag.
  kernel.SetParameter(kParamRedrawPending, table.changed());
  frame.fields.ClearHotFields();
  frame.ChainProgram(caller);
}

}  // namespace etchwork::postprocess
