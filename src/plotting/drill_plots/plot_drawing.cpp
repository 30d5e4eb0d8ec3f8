/*
 * Plots the drawing that the job's settings choose. PlotDrawing loads the plot modules and makes a
 * DrawingPlotter, whose Run opens the output, starts the driver and passes control to PlotPanel,
 * PlotTemplate or PlotTable. These set the origin of the shared PlotRun before they draw, while
 * PlotHoles, PlotMarkers and PlotReferenceMark draw at whatever origin their caller has set. An
 * origin joins an offset on the sheet with a point that shifts the drawn coordinates.
 */
#include "plotting/drill_plots/plot_drawing.h"

#include "modules/menu_items.h"
#include "platform/number_text.h"
#include "plotting/drill_plots/markers.h"
#include "postprocess/frame/plot_marks.h"
#include "postprocess/frame/plot_run.h"

namespace etchwork::plotting {
namespace {

constexpr int kLongestCornerMark = 200;  // Mils.
constexpr ByteParameter kSilkWidth = kParamTextSilkDefaults.silk_width;

constexpr int FirstFileNumber(Drawing drawing) {
  return drawing == Drawing::kDrillPlot ? 71 : drawing == Drawing::kTemplate ? 81 : 91;
}

postprocess::PlotFileSeries OutputFiles(DrawingJob& job) {
  return {FetchMenuItemWord(job.kernel, kDrawingDirectoryField),
          ReadItemText(job.kernel, kDrawingNameField.Below()),
          job.settings.target.IsPen() ? ".TPL" : ".GBR",
          postprocess::ReadKbyteLimit(job.kernel, kDrawingLimitField)};
}

class DrawingPlotter {
 public:
  explicit DrawingPlotter(DrawingJob& job)
      : job_(job),
        kernel_(job.kernel),
        settings_(job.settings),
        steps_(job.artwork_job.steps),
        run_(job.frame, settings_.target,
             {.cancel_hint = "<SPACE>&<F10> to CANCEL",
              .waits_for_photoplotter = settings_.waits_for_photoplotter}),
        markers_(job.frame, run_, FetchMenuItemWord(kernel_, kMarkerDirectoryField)) {}

  // False when the output could not be opened.
  bool Run();

 private:
  void PlotPanel();
  void PlotTemplate();
  void PlotTable();
  void PlotReferenceMark();
  void PlotHoles();
  void PlotMarkers(std::initializer_list<SymbolId> symbols, std::span<const Point> places);

  // Members are initialised in this order: run_ is built from settings_, and markers_ from run_
  // and kernel_, so none may move above what it is built from.
  DrawingJob& job_;
  Kernel& kernel_;
  const DrawingSettings& settings_;
  const postprocess::StepAndRepeat& steps_;
  postprocess::PlotRun run_;
  MarkerLibrary markers_;
};

bool DrawingPlotter::Run() {
  if (!run_.OpenOutput(OutputFiles(job_), FirstFileNumber(settings_.drawing))) return false;
  postprocess::SetPlotLayerColours(kernel_);
  run_.StartDriver({.setting = settings_.pen_speed});

  if (settings_.drawing == Drawing::kDrillPlot) {
    PlotPanel();
  } else if (settings_.drawing == Drawing::kTemplate) {
    PlotTemplate();
  } else {
    PlotTable();
  }

  run_.FinishPlotRun();
  run_.ShowEndNotice("Files created:" + NumberText(run_.file_number()));
  return true;
}

// The reference mark is drawn once at the bare sheet offset, before the board copies move the
// origin.
void DrawingPlotter::PlotPanel() {
  run_.SetPlotOrigin(settings_.Offset());
  PlotReferenceMark();

  const Inches board_size = Inches::FromMils(job_.board.Size());
  const auto corner_marks =
      postprocess::CornerMarks(postprocess::OutlineSegments(kernel_), kLongestCornerMark);
  for (int row = 0; row < steps_.Rows(); ++row) {
    for (int column = 0; column < steps_.Columns(); ++column) {
      // The distance between copies is a distance on the sheet, so it is scaled here; the shift by
      // the board's least corner stays in board units.
      const Inches copy = steps_.CopyOffset(board_size, column, row) * settings_.target.scale;
      run_.SetPlotOrigin(settings_.Offset() + copy, -job_.board.least);
      postprocess::PlotOutlineLines(kernel_, run_, corner_marks);
      PlotHoles();
    }
  }
}

void DrawingPlotter::PlotTemplate() {
  // Brings the least corner of the drawing to the origin: a least corner of (-300, 200) gives a
  // shift of (300, -200).
  const Point shift = -job_.Extents(Drawing::kTemplate).least;
  run_.SetPlotOrigin(settings_.Offset(), shift);
  postprocess::PlotOutlineLines(kernel_, run_, postprocess::OutlineSegments(kernel_));
  PlotHoles();
  for (const SymbolId symbol : {kDesignNotesSymbol, kDimensionSymbol}) {
    run_.Draw([&] { kernel_.DrawSymbolElements(symbol, kDrawnElements); });
  }

  // The mark belongs at the board's least corner less the reference shift: with a corner at (1000,
  // 1000) and a shift of 500 mils both ways, that is (500, 500). The drawing's own shift is added
  // so that the mark keeps its place beside the outline.
  const Point reference_point = job_.board.least - steps_.reference_shift.InMils();
  run_.SetPlotOrigin(settings_.Offset(), shift + reference_point);
  PlotReferenceMark();
}

// Each piece is drawn at an origin of its own, since a table may be longer than a word holds.
void DrawingPlotter::PlotTable() {
  const DrillTable table = job_.Table(settings_);
  const auto move_to = [&](Point at) { run_.SetPlotOrigin(settings_.Offset(), at); };
  run_.PauseForMedia("");

  kernel_.SetPlotLineWidth(kernel_.GetParameter(ParamTextStroke(settings_.text_size)));
  kernel_.SetTextStyle(0, settings_.text_size);
  for (const DrillTable::Text& text : table.texts) {
    move_to(text.at);
    run_.Draw([&] { kernel_.DrawText({}, text.text); });
  }

  kernel_.SetPlotLineWidth(settings_.line_width);
  // A rule from (100, 200) to (900, 200) sets the origin to its start and is drawn as a line to
  // (800, 0).
  for (const Segment& rule : table.rules) {
    move_to(rule.from);
    run_.Draw([&] { kernel_.DrawLine({}, rule.to - rule.from); });
  }

  for (const DrillTable::Marker& marker : table.markers) {
    move_to(marker.at);
    const SymbolId pattern = markers_.PatternSymbol(marker.patch);
    // Tool 0 gets an empty symbol, which PlotMarkers passes over, so that the pattern stands
    // alone.
    const SymbolId sign = marker.tool == 0 ? SymbolId() : markers_.ToolSymbol(marker.tool);
    PlotMarkers({pattern, sign}, std::array{Point{}});
  }
}

void DrawingPlotter::PlotReferenceMark() {
  if (steps_.reference_shift == Inches{}) return;
  run_.PauseForMedia("Reference point");
  postprocess::PlotOutlineLines(kernel_, run_, postprocess::ReferenceMark());
}

void DrawingPlotter::PlotHoles() {
  for (const Patch& patch : GroupIntoPatches(job_.tools, settings_.patches)) {
    const SymbolId pattern = markers_.PatternSymbol(patch.category);
    // Tools are numbered from 1 again in each patch, so a tool's symbol tells it apart only
    // together with the patch's pattern. The number goes up after the pause text has used it,
    // which keeps text and symbol in step.
    for (int number = 1; const Tool& tool : patch.tools) {
      run_.PauseForMedia("PATCH:" + NumberText(patch.category) + "  TOOL NR " + NumberText(number));
      PlotMarkers({pattern, markers_.ToolSymbol(number++)}, tool.holes);
    }
  }
}

void DrawingPlotter::PlotMarkers(std::initializer_list<SymbolId> symbols,
                                 std::span<const Point> places) {
  // The silk width is a kernel parameter that outlives this call, so it is borrowed for the
  // markers and put back afterwards.
  const int silk_width = kernel_.GetParameter(kSilkWidth);
  kernel_.SetParameter(kSilkWidth, settings_.line_width);
  for (const Point at : places) {
    for (const SymbolId symbol : symbols) {
      if (!symbol) continue;
      run_.Draw([&] { kernel_.DrawSymbolElements(symbol, kOrdinaryElement, {.origin = at}); });
    }
  }
  kernel_.SetParameter(kSilkWidth, silk_width);
}

}  // namespace

void PlotDrawing(DrawingJob& job) {
  if (!postprocess::LoadPlotModules(job.frame, job.settings.target, job.device)) return;
  // The plotter is a temporary, so it and its PlotRun are gone before the view is drawn again.
  if (!DrawingPlotter(job).Run()) return;

  job.frame.dialogue.ShowStatusNote("");
  job.view.SetView(job.view.centre(), job.view.zoom());
  job.view.Redraw();
}

}  // namespace etchwork::plotting
