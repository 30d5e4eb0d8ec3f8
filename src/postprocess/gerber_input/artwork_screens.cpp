/*
 * Shows an artwork's dimensions, and its flashes, lines or holes as a text screen on which values
 * can be picked and typed anew. EditList loads the artwork, lets ListScreen change the entries in
 * memory, and writes that one list back only when the user leaves by the update field. ListScreen
 * goes round between drawing the screen, waiting for a field and editing the entry that the
 * field's id stands for. Loading comes before the graphics are left, and a failed update is told
 * after the return to them.
 */
#include "postprocess/gerber_input/artwork_screens.h"

#include <algorithm>

#include "platform/text.h"
#include "postprocess/frame/aperture_sheet.h"
#include "postprocess/frame/text_pieces.h"
#include "postprocess/gerber_input/gerber_settings.h"
#include "postprocess/gerber_input/hole_answers.h"

namespace etchwork::postprocess {
namespace {

constexpr int kColumnHeadRow = 4;
constexpr int kFirstRow = 6;
// The header takes rows 1 to 3 and the column heads 4 and 5, so 16 rows of entries end at 21, just
// above the prompt.
constexpr int kRows = 16;
constexpr int kColumns = 4;
constexpr int kColumnWidth = 20;

// Within a column.
constexpr int kCodeWidth = 4;
constexpr int kInchOffset = 5;
constexpr int kMillimetreOffset = 10;
constexpr int kBarOffset = kColumnWidth - 1;

constexpr int kPromptRow = 22;
constexpr TextPosition kSizePromptPlace{kPromptRow, 5};
constexpr TextPosition kPadSizePlace{kPromptRow, 15};
constexpr TextPosition kHolePromptPlace{kPromptRow, 40};
constexpr int kButtonRow = 23;
constexpr int kLegendColumn = 55;

// An entry's size field has its number as id, and its category field this much more.
constexpr int kCategoryFields = 100;
constexpr int kReturnField = 1000;
constexpr int kUpdateField = 1001;

constexpr Colours kSizeColours{kWhite, kBlack};
constexpr Colours kSquareColours{kWhite, kMagenta};
constexpr Colours kCountColours{kWhite, kCyan};
constexpr Colours kCategoryColours{kWhite, kGreen};

void ShowHeader(Frame& frame, std::string_view title, const FilmBox& box) {
  TextScreen& screen = frame.screen;
  const PlotFileName file = ArtworkFileName(frame.kernel);
  frame.fields.ClearScreen();
  PrintIn(screen, kBannerColours, title);
  screen.PrintLine("             ARTWORK file: " + file.name + file.extension);
  screen.PrintLine("ARTWORK  X-size:   " + BothUnits(box.Width(), " ") +
                   "  Y-size:   " + BothUnits(box.Height(), " "));
  screen.PrintLine(Repeated('-', TextScreen::kColumns));
}

// Edits go straight into the artwork passed in, since the entries are a span over its list. The
// artwork must outlive the screen, and the list must not grow meanwhile. The holes are kept in the
// entries of the flashes.
class ListScreen {
 public:
  ListScreen(Frame& frame, Artwork& artwork, ListKind kind)
      : frame_(frame),
        screen_(frame.screen),
        units_(UnitsSetup(frame.kernel)),
        kind_(kind),
        box_(artwork.box),
        entries_(kind == ListKind::kLines ? artwork.apertures.lines.entries()
                                          : artwork.apertures.flashes.entries()) {}

  // True when the list is to be written back.
  bool Run();

 private:
  bool ShowsHoles() const { return kind_ == ListKind::kHoles; }
  // Fields 3 and 103 both give index 2, the third entry. Not for the return and update fields,
  // which have no entry.
  Aperture& EntryOf(int field) { return entries_[field % kCategoryFields - 1]; }

  void Show();
  void ShowEntry(int index);
  void ShowLegend();
  int WaitForField();
  void ShowPadSize(int field);

  void EditSize(Aperture& aperture);
  void EditShape(Aperture& aperture);
  void EditHole(int field);

  Frame& frame_;
  TextScreen& screen_;
  Units units_;
  ListKind kind_;
  FilmBox box_;
  std::span<Aperture> entries_;
};

bool ListScreen::Run() {
  for (int field = kReturnField;;) {
    Show();
    // Show has laid out all fields anew, so the one used last is made the current one again; at
    // first that is Return.
    frame_.kernel.SetCurrentHotField(field);
    field = WaitForField();
    if (field >= kReturnField) return field == kUpdateField;

    if (ShowsHoles()) {
      EditHole(field);
    } else {
      EditSize(EntryOf(field));
    }
  }
}

void ListScreen::Show() {
  constexpr std::string_view kTitles[] = {" PAD (FLASH) APERTURES ", " LINE APERTURES ",
                                          "ASSIGN HOLE DIAMETERS"};
  ShowHeader(frame_, kTitles[static_cast<int>(kind_)], box_);
  for (int column = 1; column < TextScreen::kColumns; column += kColumnWidth) {
    screen_.PrintAt({kColumnHeadRow, column},
                    ShowsHoles() ? "Dcode inch mm   H.C|" : "Dcode inch mm   nbr|");
    screen_.PrintAt({kColumnHeadRow + 1, column}, "-------------------|");
  }

  // Entries past the 64th are not shown, but they stay in the list and are written back as they
  // were.
  const int shown = std::min(static_cast<int>(entries_.size()), kRows * kColumns);
  for (int index = 0; index < shown; ++index) ShowEntry(index);

  frame_.fields.ShowHotField(kReturnField, "Return", {kButtonRow, 2});
  frame_.fields.ShowHotField(kUpdateField, "Update ARTWORK file and Return", {kButtonRow, 20});
  if (kind_ == ListKind::kFlashes) ShowLegend();
}

void ListScreen::ShowEntry(int index) {
  const Aperture& entry = entries_[index];
  const auto at = [index](int offset) {
    // Index 18 goes to row 8 of the second column, which starts at 21.
    return TextPosition{kFirstRow + index % kRows, 1 + index / kRows * kColumnWidth + offset};
  };
  // Only the size in the user's own unit becomes a field to pick, with an id that EntryOf leads
  // back to this entry; the other is plain text.
  const auto show_size = [&](const std::string& text, int offset, bool is_own_unit) {
    if (!is_own_unit) return screen_.PrintAt(at(offset), text);
    frame_.fields.ShowHotField(index + 1, text, at(offset), {.colours = kSizeColours});
  };

  screen_.PrintAt(at(0), FixedWidth(entry.Name(), kCodeWidth),
                  entry.square && !ShowsHoles() ? kSquareColours : kBannerColours);
  const int mils = ShowsHoles() ? entry.hole : entry.size;
  show_size(InchDigits(mils, 4), kInchOffset, units_.inches);
  show_size(ShowsHoles() ? MillimetreDigits(mils, 3, 5) : MillimetreDigits(mils, 2, 4),
            kMillimetreOffset, !units_.inches);

  const std::string last = ShowsHoles() ? RightAligned(std::to_string(entry.hole_category), 3)
                                        : RightAligned(std::to_string(entry.uses), 4);
  // The text ends right before the bar at offset 19: three characters start at 16, four at 15. The
  // bar itself is then printed at the cursor.
  const TextPosition last_place = at(kBarOffset - static_cast<int>(last.size()));
  if (ShowsHoles()) {
    frame_.fields.ShowHotField(index + 1 + kCategoryFields, last, last_place,
                               {.colours = kCategoryColours});
  } else {
    screen_.PrintAt(last_place, last, kCountColours);
  }
  screen_.Print("|");
}

void ListScreen::ShowLegend() {
  screen_.PrintAt({kButtonRow, kLegendColumn}, "Dnn", kBannerColours);
  screen_.Print(" - round pad aperture");
  screen_.PrintAt({kButtonRow + 1, kLegendColumn}, "Dnn", kSquareColours);
  screen_.Print(" - square pad aperture");
}

int ListScreen::WaitForField() {
  // Starts at 0 on each call, because Show has cleared the pad size and a pointer still on a field
  // must bring it back.
  for (int under_pointer = 0;;) {
    const HotFieldEvent event = frame_.kernel.PollHotField();
    if (std::exchange(under_pointer, event.id) != event.id && ShowsHoles()) ShowPadSize(event.id);
    if (event.picked) {
      frame_.speaker.Tone(kHotFieldClick);
      return event.id;
    }
  }
}

void ListScreen::ShowPadSize(int field) {
  // Cleared in any case, so that the size goes when the pointer leaves for Return, Update or no
  // field.
  frame_.fields.ClearRow(kPromptRow);
  if (field <= 0 || field >= kReturnField) return;
  screen_.PrintAt(kPadSizePlace, " Pad Size: " + BothUnits(EntryOf(field).size, "/") + " ",
                  kSizeColours);
}

void ListScreen::EditSize(Aperture& aperture) {
  const bool is_flash = kind_ == ListKind::kFlashes;
  const Answer answer = AskOnScreen(
      frame_, kSizePromptPlace,
      (is_flash ? "Flash Aperture " : "Line Aperture ") + TrimmedRight(DCodeCell(aperture.d_code)) +
          " size " + (units_.inches ? "(.001 to .255\") - " : "(.025 to 6.47mm) - "));
  // An empty answer keeps the size and, for a flash, still leads on to the shape. A size that is
  // refused beeps and skips the shape.
  if (!answer.empty()) {
    const auto size = TypedSize(units_, answer, kApertureSizes);
    if (!size) return frame_.speaker.Beep();
    aperture.size = *size;
  }
  if (is_flash) EditShape(aperture);
}

void ListScreen::EditShape(Aperture& aperture) {
  const std::string prompt =
      "Flash Aperture " + TrimmedRight(DCodeCell(aperture.d_code)) + " shape <R>ound <S>quare - ";
  // Asks again until the answer begins with R or S, or is empty, which keeps the shape.
  for (;;) {
    const Answer answer = AskOnScreen(frame_, kSizePromptPlace, prompt);
    if (answer.empty()) return;
    if (answer.First() == 'R' || answer.First() == 'S') {
      aperture.square = answer.First() == 'S';
      return;
    }
  }
}

void ListScreen::EditHole(int field) {
  const bool is_category = field > kCategoryFields;
  // Fills at most columns 1 to 14, and AskOnScreen blanks only from 40 on, so the pad size at
  // column 15 stays readable as part of the question.
  screen_.PrintAt({kPromptRow, 1}, is_category ? "Hole Cat. for" : "Hole Diam. for", kTitleColours);
  const Answer answer =
      AskOnScreen(frame_, kHolePromptPlace, is_category ? " (range 0-7) - " : HoleRange(units_));
  if (answer.empty()) return;

  const auto value = is_category ? TypedCategory(answer) : TypedSize(units_, answer, kPadSizes);
  if (!value) return frame_.speaker.Beep();
  (is_category ? EntryOf(field).hole_category : EntryOf(field).hole) = *value;
}

}  // namespace

void ShowDimensions(Frame& frame) {
  const auto artwork = LoadArtwork(frame);
  if (!artwork) return;

  const FilmBox& box = artwork->box;
  frame.LeaveGraphics();
  ShowHeader(frame, " ARTWORK DIMENSIONS", box);
  TextScreen& screen = frame.screen;
  screen.PrintAt({kFirstRow, 1}, "ARTWORK  X-offset:  " + BothUnits(box.least.x, " "));
  screen.PrintAt({kFirstRow + 1, 1}, "         Y-offset:  " + BothUnits(box.least.y, " "));
  screen.PrintAt({kFirstRow + 3, 1}, "ARTWORK  X-maxcoord: " + BothUnits(box.greatest.x, " "));
  screen.PrintAt({kFirstRow + 4, 1}, "         Y-maxcoord: " + BothUnits(box.greatest.y, " "));
  frame.fields.WaitContinue({20, 2});
  BackToGraphics(frame);
}

void EditList(Frame& frame, ListKind kind) {
  auto artwork = LoadArtwork(frame);
  if (!artwork) return;

  frame.LeaveGraphics();
  const bool updates = ListScreen(frame, *artwork, kind).Run();
  BackToGraphics(frame);
  if (!updates) return;

  // Read from the menu again, and it has to name the file that was loaded, since the list goes to
  // the record that its header gave.
  const std::string path = ArtworkFileName(frame.kernel).Path();
  if (const auto updated = UpdateList(frame.files, path, *artwork, kind); !updated) {
    frame.dialogue.AlertMessage(FileComplaint(path, updated.error()));
  }
}

}  // namespace etchwork::postprocess
