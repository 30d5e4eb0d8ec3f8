/*
 * Draws the board through a PlotRun, one pen after another. PlotBoard first checks the sheet,
 * loads the modules and opens the output, and only then changes to the board's page, where
 * BoardPlot does the drawing; at the end it returns to the sheet. BoardPlot's methods choose what
 * is drawn by switching layers on and off in the kernel, and choose the pen by setting colours, so
 * each one sets the layers it needs and relies on nothing left by the one before.
 */
#include "plotting/pen_plot/plot_board.h"

#include "modules/menu_items.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/frame/plot_run.h"

namespace etchwork::plotting::pen_plot {
namespace {

constexpr int kPenWidth = 11;  // Mils.

postprocess::PlotRunOptions RunOptions(Frame& frame) {
  // The abort handler keeps a reference to the frame, which must therefore outlive the run.
  // Aborting also deletes the pen plot request.
  return {
      .cancel_hint = "<SPACE>&<F10> to cancel",
      .disk_error_text = "Generation procedure must be repeated ",
      .on_abort = [&frame] { postprocess::DeleteRequest(frame, postprocess::kPenPlotRequest); }};
}

// Holds only references, so the plotter and the run must outlive it.
class BoardPlot {
 public:
  BoardPlot(const PenPlotter& plotter, postprocess::PlotRun& run)
      : plotter_(plotter), kernel_(plotter.kernel), pens_(plotter.pens), run_(run) {}

  void PlotAll();

 private:
  void PlotOutline();
  void PlotLayer(Layer layer);
  void PlotAnnotation(SymbolId symbol, Annotation setting, std::string_view title);
  void PlotEntries();
  void PlotVias();

  void ChangePen(std::string_view title) { run_.PauseForMedia(title, plotter_.stops_for_media); }
  Placement PlacementOf(const Component& component) {
    // A component without a placement is drawn with a default one.
    return kernel_.GetComponentPlacement(component.id).value_or(ComponentPlacement{});
  }

  const PenPlotter& plotter_;
  Kernel& kernel_;
  const PenParameters& pens_;
  postprocess::PlotRun& run_;
};

void BoardPlot::PlotAll() {
  // Must come first: the layers' drawing carries no pen of its own, but takes it from the layer's
  // colour. The outline, the entries and the vias set their colours themselves.
  ColourLayersByPen(kernel_, pens_);
  if (pens_.outline.plotted) PlotOutline();
  for (const Layer layer : kAllLayers) {
    if (pens_.Of(layer).plotted) PlotLayer(layer);
  }
  PlotAnnotation(kDimensionSymbol, plotter_.dimensions, "Dimensions");
  PlotAnnotation(kDesignNotesSymbol, plotter_.notes, "Board description");
  if (pens_.entries.plotted) PlotEntries();
  if (pens_.vias.plotted) PlotVias();
}

void BoardPlot::PlotOutline() {
  ChangePen("Board outlines");
  kernel_.SetOutlineColour(pens_.outline.pen);
  run_.Draw([&] { kernel_.DrawTrace(OutlineOf(kBoardPage)); });
}

void BoardPlot::PlotLayer(Layer layer) {
  const std::string title = postprocess::LayerTitle(kernel_, layer);
  // The loops below go through the components, texts and traces of the whole board without asking
  // for their layer; it is this line that limits the plot to one layer.
  postprocess::ShowOnlyLayers(kernel_, {layer});
  ChangePen(title);

  // This heading and those after it do not pass the stop setting, since the whole layer is drawn
  // with the pen that ChangePen has just announced.
  run_.PauseForMedia(title + " - conductors&outlines ");
  for (const Component& component : kernel_.Components()) {
    run_.Draw([&] {
      kernel_.DrawSymbolElements(component.symbol, kDrawnElements, PlacementOf(component));
      kernel_.DrawComponentName(component.id);
    });
  }

  run_.PauseForMedia(title + " - texts ");
  for (const FreeText& text : kernel_.Texts(WithBits(kTextShown))) {
    run_.Draw([&] { kernel_.DrawFreeText(text.handle); });
  }

  run_.PauseForMedia(title + " - traces ");
  for (const Trace& trace : kernel_.Traces()) run_.Draw([&] { kernel_.DrawTrace(trace.id); });

  run_.PauseForMedia(title + " - ground planes");
  // Copper areas are numbered from 1, and the last number is included.
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    run_.Draw([&] { kernel_.DrawSymbolElements(CopperAreaSymbol(area), kDrawnElements); });
  }
}

void BoardPlot::PlotAnnotation(SymbolId symbol, Annotation setting, std::string_view title) {
  if (setting == Annotation::kOff) return;

  run_.PauseForMedia(title);
  // Everything is hidden first, then the setting brings back one print layer or both. With
  // kComponentPrintOnly the first test below gives true and the second false; with kOn both give
  // true.
  postprocess::ShowOnlyLayers(kernel_, {});
  kernel_.SetLayerShown(Layer::kComponentPrint, setting != Annotation::kSolderPrintOnly);
  kernel_.SetLayerShown(Layer::kSolderPrint, setting != Annotation::kComponentPrintOnly);
  run_.Draw([&] { kernel_.DrawSymbolElements(symbol, kDrawnElements); });
}

void BoardPlot::PlotEntries() {
  // The annotations leave at most the two print layers shown, so all layers are switched on again
  // before the pads are drawn.
  postprocess::ShowAllLayers(kernel_);
  ChangePen("Entries");
  kernel_.SetParameter(kParamPadColour, pens_.entries.pen);
  for (const Component& component : kernel_.Components()) {
    run_.Draw([&] { kernel_.DrawSymbolPads(component.symbol, PlacementOf(component)); });
  }
}

void BoardPlot::PlotVias() {
  // Unlike the entries, the vias are drawn with only the plotted layers shown.
  for (const Layer layer : kAllLayers) kernel_.SetLayerShown(layer, pens_.Of(layer).plotted);
  ChangePen("Vias    ");
  kernel_.SetParameter(kParamPadColour, pens_.vias.pen);
  // An empty argument starts the walk, and each via's id leads to the next one until none is left.
  for (auto via = kernel_.NextViaOnLayers({}); via; via = kernel_.NextViaOnLayers(via->id)) {
    run_.Draw([&] { kernel_.PlotVia(via->id); });
  }
}

}  // namespace

bool PlotBoard(PenPlotter& plotter, postprocess::Overwrite overwrite) {
  Frame& frame = plotter.frame;
  Kernel& kernel = plotter.kernel;
  // FindPlotFrame searches the current page, so the sheet must still be selected here. The early
  // returns below also leave the user on the sheet.
  if (!kernel.GetBoardOutline() || !FindPlotFrame(kernel)) {
    frame.dialogue.ShowMessage("Plot undefined");
    return false;
  }
  if (!postprocess::LoadPlotModules(frame, plotter.job.target, plotter.device)) return false;

  const postprocess::PlotFileName file{FetchMenuItemWord(kernel, kDirectoryField),
                                       ReadItemText(kernel, kNameField.Below()), ".QDN"};
  postprocess::PlotRun run(frame, plotter.job.target, RunOptions(frame));
  if (!run.OpenOutput(file, overwrite)) {
    frame.speaker.Beep();
    return false;
  }

  kernel.SelectPage(kBoardPage);
  run.StartDriver({.setting = plotter.job.pen_speed, .pen_width = kPenWidth});
  // Subtracting the drawing's least corner brings it to zero before the offset applies: a drawing
  // that starts at (500, 300) is moved by (-500, -300). The drawing is the one measured when the
  // sheet was set up.
  run.SetPlotOrigin(plotter.job.offset, -plotter.drawing.least);
  BoardPlot(plotter, run).PlotAll();
  run.FinishPlotRun();

  kernel.SelectPage(kPenPlotPage);
  plotter.view.SetView(plotter.view.centre(), plotter.view.zoom());
  plotter.view.Redraw();
  run.ShowEndNotice("Created file: " + file.Path());
  frame.dialogue.ShowStatusNote("");
  return true;
}

}  // namespace etchwork::plotting::pen_plot
