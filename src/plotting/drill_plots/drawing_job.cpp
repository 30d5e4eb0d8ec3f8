/*
 * Gathers what the drawings need when the program starts, and from then on keeps the settings, the
 * menus and the sheet view in step. Layout works out the size of a drawing from a set of settings,
 * with Table or Extents behind it, and changes nothing. Change uses it to test wanted settings
 * before they replace the current ones, and ShowLayout uses it to draw the current ones. The tools
 * are read from their slots once, so later work does not depend on those slots.
 */
#include "plotting/drill_plots/drawing_job.h"

#include "modules/board_name.h"
#include "modules/menu_items.h"
#include "platform/text.h"
#include "plotting/drill/tape_texts.h"
#include "postprocess/frame/drawing_extents.h"
#include "postprocess/frame/layer_view.h"
#include "postprocess/frame/menu_loop.h"

namespace etchwork::plotting {
namespace {

constexpr int kThinnestLine = 5;  // Mils.
constexpr int kWaitItem = 12;
constexpr int kNoWaitItem = 10;

// Size 1 is item 7 of the menu, size 2 is item 8.
constexpr MenuItem TextSizeItem(int size) { return {kTextSizeMenu, 6 + size}; }

// The thinnest line the aperture table offers from 5 mils up. With none in the table it gives 5
// all the same, so the result need not have an aperture.
int FirstLineWidth(Kernel& kernel) {
  for (int width = kThinnestLine; width <= kLargestAperture; ++width) {
    if (HasLineAperture(kernel, width)) return width;
  }
  return kThinnestLine;
}

std::string LengthText(Kernel& kernel, int mils) {
  return FormatNumber(UnitsSetup(kernel).Shown(mils), 3);
}

// A star tells that a photoplotter can draw the size.
void ListTextSizes(Kernel& kernel) {
  for (int size = 1; size <= kTextSizeCount; ++size) {
    // The aperture has to fit the stroke of the text, while the caption shows the height of its
    // characters.
    const bool has_aperture = HasLineAperture(kernel, kernel.GetParameter(ParamTextStroke(size)));
    const int height = kernel.GetTextSize(size).Character().y;
    kernel.SetCaption(TextSizeItem(size), (has_aperture ? "*" : " ") + LengthText(kernel, height));
  }
}

}  // namespace

bool HasLineAperture(Kernel& kernel, int width) {
  // The range is tested first, so that the table is never asked for a width outside 1 to
  // kLargestAperture.
  return width >= 1 && width <= kLargestAperture &&
         kernel.GetApertureEntry(width, ApertureColumn::kLine) != 0;
}

// Members are built in the order in which the class declares them, not the order written here. The
// settings read the kernel and artwork_job, so both must stay declared ahead of them. The two
// lambdas hold this, so the job must not be copied or moved while the view or the dialog can call
// them.
DrawingJob::DrawingJob(Frame& frame, void (*serve)(DrawingJob&, const Event&))
    : frame(frame),
      kernel(frame.kernel),
      board(RequireBoard(frame, "UMBRAXI")),
      report(ReadDrillParameters(frame).report),
      artwork_job(RequireJob(frame)),
      device(postprocess::ReadDeviceParameters(frame)),
      tools(ReadToolSlots(kernel)),
      settings{.target = {.channel = artwork_job.target.channel, .sheet = artwork_job.target.sheet},
               .line_width = FirstLineWidth(kernel),
               .waits_for_photoplotter = artwork_job.waits_for_photoplotter},
      view(frame,
           {.menu = kDrillViewMenu,
            .redraw = [this] { postprocess::ShowSheetLayout(kernel, settings.target.sheet); }}),
      sheet_dialog(
          frame, {.menu = kDrawingSheetMenu,
                  .serve_other_menu = [this, serve](const Event& event) { serve(*this, event); }}) {
  postprocess::ShowAllLayers(kernel);
  view.SetView({}, postprocess::kSheetZoom);
  view.RestoreZoom();

  kernel.SetCaption(kPenItem, device.driver);
  postprocess::ShowDirectory(kernel, kDrawingDirectoryField,
                             kernel.GetSystemString(SystemString::kDataDirectory));
  ShowFilePrefix(GetFirstPageName(kernel));
  postprocess::ShowKbyteLimit(kernel, kDrawingLimitField, 0);
  ListTextSizes(kernel);
  sheet_dialog.ShowPaperFormats(settings.target.kind);
  ShowSettings();
  kernel.JumpToMenu(kDrawingsMenu);
}

// A template covers its own extents, moved by the reference shift, and falls back to the board
// when there are none.
Box DrawingJob::Extents(Drawing drawing) const {
  if (drawing == Drawing::kDrillPlot) return board;
  return postprocess::DrillTemplateExtents(kernel, artwork_job.steps.reference_shift)
      .value_or(board);
}

DrillTable DrawingJob::Table(const DrawingSettings& wanted) const {
  TableContents contents{
      .patches = GroupIntoPatches(tools, wanted.patches),
      .report = report,
      .steps = artwork_job.steps,
      .line_size = kernel.MeasureText(0, wanted.text_size, false, kColumnCharacters),
      .describes_panel = wanted.describes_panel,
      .board_name = GetFirstPageName(kernel),
      .title = ReadTapeText(kernel, kTapeTitleSlot),
      .board_size = Inches::FromMils(board.Size()),
      .units = UnitsSetup(kernel)};
  for (int patch = 0; patch < kPatchCount; ++patch) {
    contents.patch_texts[patch] = ReadTapeText(kernel, PatchTextSlot(patch));
  }
  return LayOutDrillTable(contents);
}

postprocess::SheetLayout DrawingJob::Layout(const DrawingSettings& wanted) const {
  const bool is_table = wanted.drawing == Drawing::kPanelInfo;
  // The panel info has no place on the board; its size is known only once the table has been laid
  // out.
  const Point size = is_table ? Table(wanted).size : Extents(wanted.drawing).Size();
  postprocess::SheetLayout layout{.sheet = wanted.target.sheet,
                                  .offset = wanted.Offset(),
                                  .drawing = Inches::FromMils(size),
                                  .scale = wanted.target.scale,
                                  .shows_copies = !is_table,
                                  .shows_block = wanted.drawing != Drawing::kTemplate};
  // Only the drill plot is repeated over the panel. The other drawings keep the default steps, and
  // the panel info gives the repetition in figures instead.
  if (wanted.drawing == Drawing::kDrillPlot) layout.steps = artwork_job.steps;
  return layout;
}

void DrawingJob::Change(const DrawingSettings& wanted) {
  const postprocess::SheetLayout layout = Layout(wanted);
  // The scale enlarges the block but not the offset: an offset of 1 inch and a block of 10 at
  // scale 2 end at 21. Both corners must fit the panel.
  const Inches far_corner = layout.offset + layout.steps.BlockSize(layout.drawing) * layout.scale;
  if (layout.offset.FitsPanel() && far_corner.FitsPanel()) {
    settings = wanted;
    ShowLayout();
  } else {
    frame.dialogue.BeepMessage("Out of Range !!");
  }
  // Also needed after a refusal, so that the fields show the settings still in force.
  ShowSettings();
}

void DrawingJob::ShowSettings() {
  // The offsets differ from drawing to drawing, but all three menus show the one scale that they
  // share.
  for (const auto& [drawing, offset] : settings.offsets) {
    const int menu = static_cast<int>(drawing);
    postprocess::ShowInches(kernel, {menu, kOffsetXItem}, offset.x);
    postprocess::ShowInches(kernel, {menu, kOffsetYItem}, offset.y);
    postprocess::ShowScale(kernel, {menu, kScaleItem}, settings.target.scale);
  }

  MarkPatches(kernel, settings.patches);
  kernel.SelectMenuItem(TextSizeItem(settings.text_size));
  kernel.SelectMenuItem(settings.target.IsPen() ? kPenItem : kPhotoItem);
  kernel.SetCaption(kLineWidthField.Below(), "*" + LengthText(kernel, settings.line_width));
  kernel.SelectMenuItem(
      {kPhotoWaitMenu, settings.waits_for_photoplotter ? kWaitItem : kNoWaitItem});
  postprocess::MarkPenSpeed(kernel, kDrawingSpeedMenu, settings.pen_speed);
  postprocess::MarkOutputChannel(kernel, kDrawingOutputMenu, settings.target.channel);
}

void DrawingJob::ShowLayout() {
  // Without a sheet there is nothing to lay out on, so callers may come here before one is
  // defined.
  if (!postprocess::IsSheetDefined(settings.target.sheet)) return;
  if (postprocess::BuildSheetLayout(frame, Layout(settings))) view.Redraw();
}

void DrawingJob::ShowFilePrefix(std::string_view prefix) {
  using postprocess::kPrefixLength;
  // Dashes fill a short prefix and the rest is cut: with a length of 6, "AB" becomes "AB----x1".
  const std::string padded = std::string(prefix) + Repeated('-', kPrefixLength);
  kernel.SetCaption(kDrawingNameField.Below(), FirstCharacters(padded, kPrefixLength) + "x1");
}

}  // namespace etchwork::plotting
