/*
 * Holds what the panel and batch programs share: the job, the board size, the view and the menu
 * fields that show them. The constructor opens the job, makes sure of a sheet and of a layout that
 * fits, and builds the artwork frame before any command is served. Changes are made on a copy of
 * the job, checked, and then taken, which updates the kernel and the menus together. Picks that
 * the editor does not know are handed to the program that owns it.
 */
#include "postprocess/panel/sheet_editor.h"

#include "postprocess/artworks/program_options.h"
#include "postprocess/frame/layer_view.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/frame/sheet_layout.h"
#include "postprocess/panel/contents_editor.h"

namespace etchwork::postprocess {
namespace {

constexpr StepMenus kStepMenus{.shift = 3, .steps = 5, .mode = 6};

constexpr int kReturnItem = 1;
constexpr int kScaleItem = 4;
constexpr int kContentsItem = 6;

SheetLayout ArtworkFrameSymbol(const JobParameters& job, Inches board) {
  return {
      .drawing = board, .scale = job.target.scale, .steps = job.steps, .shows_block = job.steps.on};
}

}  // namespace

SheetEditor::SheetEditor(Frame& frame, const Menus& menus)
    : frame(frame),
      kernel(frame.kernel),
      view(frame, {.menu = kArtworkViewMenu}),
      menus_(menus),
      size_dialog_(frame, {.menu = kSheetSizeMenu, .limit = kLargestPanel}) {
  // StartPlotProgram runs now, while the capture is made, and the zoom that it returns is kept
  // until the prelude runs and sets the view to it.
  frame.SetChainPrelude([&kernel = kernel, zoom = StartPlotProgram(frame)] {
    SetSymbolShown(kernel, kAirgapMaskSymbol, false);
    kernel.SetParameter(kParamViewZoom, zoom);
  });

  OpenJob();
  if (!IsSheetDefined(job_.target.sheet)) AskPlotterSize();
  MakePlotterFrame(kernel, kArtworkPage, job_.target.sheet);
  if (!CheckArtworkSize(job_)) DropOversizedLayout();
  // Although the job does not change, this call is needed to show its values in the menu fields.
  TakeJob(job_);

  kernel.SetParameter(kParamDisplayToggles.true_widths, 0);
  if (!BuildArtworkFrame()) ReturnToHub("Memory not awailable");
  ShowAllLayers(kernel);
  ResetView(view, kSheetZoom);
  kernel.SelectMenuItem({menus_.main, 0});
  kernel.OpenMenu(menus_.main);
}

// Returns only picks that the editor does not serve itself; after serving one it waits for the
// next.
Event SheetEditor::WaitForCommand() {
  for (;;) {
    const Event event = WaitForPick(frame, view);
    if (event.Is({menus_.main, kReturnItem})) {
      ReturnToHub();
    } else if (event.Is({menus_.main, kScaleItem})) {
      ChangeScale();
    } else if (event.Is({menus_.main, kContentsItem})) {
      EditArtworkContents(frame);
    } else if (kStepMenus.Has(event.menu)) {
      ChangeStepAndRepeat(event);
    } else {
      return event;
    }
  }
}

// Computed anew on each call, so the sizes follow every change of the job. One block of 4 by 3
// inches at scale 2 gives an artwork of 8 by 6.
SheetSizes SheetEditor::sizes() const {
  return {board_, job_.steps.BlockSize(board_) * job_.target.scale,
          ArtworkFrameSymbol(job_, board_).BlockSize(), PlotterFrameBox(job_.target.sheet)};
}

// The outline is read on the board page, and the artwork page must be selected afterwards, since
// the rest of the program works there. The code relies on ReturnToHub not coming back: the outline
// and the job are used without another test.
void SheetEditor::OpenJob() {
  kernel.SelectPage(kBoardPage);
  const auto outline = kernel.GetBoardOutline();
  if (!outline) ReturnToHub("Board undefined");
  board_ = Inches::FromMils(outline->box.Size());

  const auto job = ReadJobParameters(kernel);
  if (!job) ReturnToHub();
  job_ = *job;

  kernel.SelectPage(kArtworkPage);
  HideSpecialSymbols(kernel);
  size_dialog_.ShowPaperFormats(job_.target.kind);
}

// Stores the new sheet but does not draw it; both callers follow up with MakePlotterFrame.
void SheetEditor::AskPlotterSize() {
  job_.target.sheet = size_dialog_.DefinePlotterSize(job_.target.sheet);
  WriteJobParameters(kernel, job_);
}

// The job may come from a smaller board.
void SheetEditor::DropOversizedLayout() {
  // The sheet and the scale are kept. If the bare board is still too large at that scale, the
  // program cannot go on.
  job_.steps = {};
  job_.main_offset = {};
  job_.gap = {};
  job_.columns = 0;
  WriteJobParameters(kernel, job_);
  if (!CheckArtworkSize(job_)) ReturnToHub();
}

bool SheetEditor::CheckArtworkSize(const JobParameters& job) {
  return CheckBlockSize(frame, job.steps, board_, job.target.scale);
}

// Keeps the member, the stored job and the menu fields alike. It does not rebuild the artwork
// frame, so a change of steps or scale has to go through TakeNewFrame.
void SheetEditor::TakeJob(const JobParameters& job) {
  job_ = job;
  WriteJobParameters(kernel, job_);
  ShowStepAndRepeat(kernel, kStepMenus, job_.steps);
  ShowInches(kernel, {menus_.offset, kOffsetXItem}, job_.main_offset.x);
  ShowInches(kernel, {menus_.offset, kOffsetYItem}, job_.main_offset.y);
  ShowScale(kernel, {menus_.main, kScaleItem}, job_.target.scale);
}

bool SheetEditor::BuildArtworkFrame() {
  return BuildSheetLayout(frame, ArtworkFrameSymbol(job_, board_));
}

void SheetEditor::TakeNewFrame(const JobParameters& job) {
  TakeJob(job);
  view.Redraw();  // First, since it clears the message line; the scene shows the frame as it grows.
  BuildArtworkFrame();
}

void SheetEditor::ChangeStepAndRepeat(const Event& event) {
  const auto steps = AskStepAndRepeat(frame, kStepMenus, event, job_.steps);
  if (!steps) return;
  JobParameters wanted = job_;
  wanted.steps = *steps;

  // The block is not checked when the mode is switched: its values can only be typed, and so made
  // smaller, while it is on.
  if (event.menu == kStepMenus.mode) {
    if (wanted.steps.on && !CheckArtworkSize(job_)) wanted.steps.on = false;
    TakeNewFrame(wanted);
  } else if (CheckArtworkSize(wanted)) {
    TakeNewFrame(wanted);
  }
}

void SheetEditor::ChangeScale() {
  if (!job_.target.IsPen()) return frame.dialogue.ShowMessage("Only scale 1:1 for photoplotter");
  const auto scale = AskValue(frame, {menus_.main, kScaleItem});
  if (!scale) return;

  JobParameters wanted = job_;
  // A number that is no plot scale is not refused but replaced by 1.
  wanted.target.scale = IsPlotScale(*scale) ? *scale : 1;
  if (CheckArtworkSize(wanted)) TakeNewFrame(wanted);
}

// True asks the caller to arrange the artworks again. With no columns defined the user is told to
// locate them by hand, and they stay where they are.
bool SheetEditor::ChangePlotterSize() {
  AskPlotterSize();
  MakePlotterFrame(kernel, kArtworkPage, job_.target.sheet);
  if (job_.columns != 0) return true;

  RedrawAndSay("Locate artworks within plotter area");
  frame.speaker.Beep();
  return false;
}

void SheetEditor::RedrawAndSay(std::string_view message) {
  // The redraw clears the message line, so the message has to come after it.
  view.Redraw();
  frame.dialogue.ShowMessage(message);
}

void SheetEditor::ReturnToHub(std::string_view message) {
  // Without a message of its own, the call leaves the message line as it is.
  if (!message.empty()) frame.dialogue.ShowMessage(message);
  frame.ChainProgram("BRELVAN");
}

}  // namespace etchwork::postprocess
