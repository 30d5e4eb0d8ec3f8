/*
 * Plots the job's artworks to files or straight to a plotter, once the board, the artworks and the
 * user's consent are there. In panel mode all artworks share one file per pass; in batch mode each
 * has its own. Airgap artworks need a second pass, and a file is handled in a fixed order: open
 * the output, start the driver, set up and draw the artworks, finish. A file that cannot be opened
 * ends the run, and its message travels back to GenerateArtworks.
 */
#include "postprocess/photoplot/generation.h"

#include "modules/menu_items.h"
#include "modules/text_silk_defaults.h"
#include "platform/number_text.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/photoplot/airgap_geometry.h"
#include "postprocess/photoplot/layer_plotter.h"

namespace etchwork::postprocess {
namespace {

// The files of the second pass are numbered from here.
constexpr int kSecondPassFiles = 50;

// A panel gets files 1 and 51. In a batch the layer's number is added, so layer 3 gives files 3
// and 53.
constexpr int FileNumberBase(Pass pass) { return pass == Pass::kSecond ? kSecondPassFiles : 0; }

PlotRunOptions RunOptions(Hub& hub) {
  return {.plotting_message = "Plotting.. <SPACE>&<F10> to cancel",
          .waits_for_photoplotter = hub.job.waits_for_photoplotter,

          // F10 may come while a text's line width is raised for the second pass.
          .on_abort = [&hub] { RebuildTextSilkDefaults(hub.kernel); }};
}

PlotFileSeries OutputFiles(Hub& hub) {
  return {FetchMenuItemWord(hub.kernel, kOutputDirectoryField),
          ReadItemText(hub.kernel, kPrefixField.Below()),
          std::string(OutputExtension(hub.job.target.kind)),
          ReadKbyteLimit(hub.kernel, kLimitField),
          hub.job.overwrites ? Overwrite::kSilently : Overwrite::kAsk};
}

// Serves one run. The job and the contents are references into the Hub, which must outlive it; the
// artworks are its own copy, which panel mode may shorten.
class Generation {
 public:
  Generation(Hub& hub, const Box& board, std::vector<ArtworkDefinition> artworks)
      : frame_(hub.frame),
        kernel_(hub.kernel),
        job_(hub.job),
        contents_(hub.contents),
        board_(board),
        artworks_(std::move(artworks)),
        apertures_(GetApertureTable(hub.kernel)),
        files_(OutputFiles(hub)),
        run_(hub.frame, hub.job.target, RunOptions(hub)) {}

  // Gives what the user is to be told of a file that could not be opened.
  std::string Run() {
    // False means that an output could not be opened. The end notice is then left out, and the
    // run's failure text tells why.
    const bool complete = job_.mode == JobMode::kPanel ? PlotPanel() : PlotBatch();
    if (complete) run_.ShowEndNotice("Last created file NO.:" + NumberText(run_.file_number()));
    return run_.failure();
  }

 private:
  bool PlotPanel();
  bool PlotPanelFile(Pass pass);
  bool PlotBatch();
  std::string FilmTitle(const ArtworkDefinition& artwork, Pass pass);

  void ChangeFilm(std::string_view title);
  void StartFile();
  void EndFile();

  Exposure SetUpArtwork(const ArtworkDefinition& artwork, Pass pass);
  int DrawableWidth(int width) const;
  void PlotArtwork(const ArtworkDefinition& artwork, Pass pass);
  void PlotCoverMask(const ArtworkDefinition& artwork);
  Inches BoardSize() const { return Inches::FromMils(board_.Size()); }

  Frame& frame_;
  Kernel& kernel_;
  const JobParameters& job_;
  const ArtworkContents& contents_;
  const Box board_;
  std::vector<ArtworkDefinition> artworks_;
  const ApertureTable apertures_;
  const PlotFileSeries files_;
  PlotRun run_;
  // Set by SetUpArtwork and used for the edges of the cover masks. In a panel the first pass sets
  // up every artwork, so the value is final before the second pass draws a mask.
  int widest_double_airgap_ = 0;
};

bool Generation::PlotPanel() {
  // Only a panel leaves out parked artworks, as they have no place on the common sheet; a batch
  // plots them too.
  std::erase_if(artworks_, std::mem_fn(&ArtworkDefinition::IsParked));
  if (!PlotPanelFile(Pass::kFirst)) return false;
  // Without an airgap artwork the first file is the whole job.
  if (std::ranges::none_of(artworks_, &ArtworkDefinition::airgap)) return true;

  ChangeFilm("Airgap PLOT - Second Pass");
  return PlotPanelFile(Pass::kSecond);
}

bool Generation::PlotPanelFile(Pass pass) {
  if (!run_.OpenOutput(files_, FileNumberBase(pass) + 1)) return false;
  StartFile();
  for (const ArtworkDefinition& artwork : artworks_) {
    if (pass == Pass::kSecond && !artwork.airgap) {
      PlotCoverMask(artwork);
    } else {
      PlotArtwork(artwork, pass);
    }
  }
  EndFile();
  return true;
}

bool Generation::PlotBatch() {
  bool is_first = true;
  for (const Pass pass : {Pass::kFirst, Pass::kSecond}) {
    for (const ArtworkDefinition& artwork : artworks_) {
      // Standard artworks are complete after their first file, and in a batch there is no common
      // film on which they would need a cover.
      if (pass == Pass::kSecond && !artwork.airgap) continue;
      if (!run_.OpenOutput(files_, FileNumberBase(pass) + LayerNumber(artwork.layer))) return false;
      // The exchange is true once only, so the first file starts without a request for new film.
      if (!std::exchange(is_first, false)) ChangeFilm(FilmTitle(artwork, pass));
      StartFile();
      PlotArtwork(artwork, pass);
      EndFile();
    }
  }
  return true;
}

std::string Generation::FilmTitle(const ArtworkDefinition& artwork, Pass pass) {
  const std::string layer = LayerTitle(kernel_, artwork.layer);
  if (!artwork.airgap) return layer + " Standard PLOT";
  return layer + "Airgap PLOT - " + (pass == Pass::kFirst ? "First pass" : " Second pass");
}

void Generation::ChangeFilm(std::string_view title) {
  // A disk file uses no film, so only the record count starts again.
  if (job_.target.IsDiskFile()) {
    run_.ResetRecordCounter();
  } else if (job_.stops_for_media) {
    frame_.dialogue.ShowNoticeMenu(job_.target.IsPen() ? "Change paper" : "Change film",
                                   {.note = title});
  }
}

void Generation::StartFile() {
  // The layout was shown on the artwork page, and for a pen plotter nothing else has selected the
  // board page since.
  kernel_.SelectPage(kBoardPage);
  SetPlotLayerColours(kernel_);
  if (job_.target.IsPen()) {
    kernel_.SetParameter(kParamPenOptionA, job_.pen_options.a);
    kernel_.SetParameter(kParamPenOptionB, job_.pen_options.b);
    kernel_.SetParameter(kParamPenOptionC, job_.pen_options.c);
  }
  // From millimetres to whole mils: 0.3 / 25.4 * 1000 gives 12.
  const int pen_width = Round(job_.pen_width / kMillimetresPerInch * kMilsPerInch);
  run_.StartDriver({.setting = job_.pen_speed, .true_widths = true, .pen_width = pen_width});
}

void Generation::EndFile() {
  run_.FinishPlotRun();
  frame_.dialogue.ShowMessage(run_.TimeReport());
}

Exposure Generation::SetUpArtwork(const ArtworkDefinition& artwork, Pass pass) {
  frame_.speaker.Tone(kHotFieldClick);
  run_.PauseForMedia(LayerTitle(kernel_, artwork.layer));
  // Hides the other layers, so that this artwork's film gets its own layer only.
  ShowOnlyLayers(kernel_, {artwork.layer});
  run_.SetPlotOrigin(artwork.position);
  if (!artwork.airgap) return {artwork.layer, pass};

  const AirgapParameters parameters = ReadAirgapParameters(kernel_, artwork.component);
  const int airgap = parameters.airgap.mils;
  // The doubled width is matched by itself, since twice the nearest aperture need not be the
  // nearest to twice the width. With lines of 10 and 25, an airgap of 12 is drawn with 10, but 24
  // with 25.
  widest_double_airgap_ = std::max(widest_double_airgap_, DrawableWidth(2 * airgap));
  return {artwork.layer, pass, parameters, DrawableWidth(airgap)};
}

int Generation::DrawableWidth(int width) const {
  // A pen can draw any width by strokes. Zero is passed on as it is, or it would turn into the
  // smallest aperture.
  if (job_.target.IsPen() || width == 0) return width;
  return NearestAperture(apertures_, width, ApertureColumn::kLine);
}

void Generation::PlotArtwork(const ArtworkDefinition& artwork, Pass pass) {
  const StepAndRepeat& steps = job_.steps;
  // SetUpArtwork runs as an argument, so the layer and the origin are in place before anything is
  // drawn. The reference mark relies on this origin, which the loop below then moves for every
  // copy.
  LayerPlotter plotter(kernel_, run_, apertures_, SetUpArtwork(artwork, pass));
  if (steps.reference_shift != Inches{}) plotter.PlotReferenceMark();

  for (int row = 0; row < steps.Rows(); ++row) {
    for (int column = 0; column < steps.Columns(); ++column) {
      // The copies are spaced in board inches, so their offset is scaled before it is added to the
      // position on the sheet.
      const Inches offset = steps.CopyOffset(BoardSize(), column, row) * job_.target.scale;
      // Taking off the board's least corner puts that corner, and not the zero point of the
      // database, at the copy's place.
      run_.SetPlotOrigin(artwork.position + offset, -board_.least);
      plotter.PlotLayer(contents_);
    }
  }
}

// The second film of a panel blanks out the standard artworks whole, so that they get no plane.
void Generation::PlotCoverMask(const ArtworkDefinition& artwork) {
  // Called for what it sets up; the exposure it returns is not needed for a plain mask.
  SetUpArtwork(artwork, Pass::kSecond);

  // Drawn about its centre, and if need be by quarters: a block may be longer than a word holds.
  const Point size = job_.steps.BlockSize(BoardSize()).InMils();
  // Half of an odd size is rounded down and the rest goes to the other side: 101 runs from -50 to
  // 51, so no mil is lost.
  const Point centre{size.x / 2, size.y / 2};
  const Point least = -centre;
  const Point greatest = size - centre;
  const Point corners[] = {least, {least.x, greatest.y}, greatest, {greatest.x, least.y}};
  run_.SetPlotOrigin(artwork.position, centre);

  if (FitsWord(size.x) && FitsWord(size.y)) {
    run_.Draw([&] { kernel_.DrawFilledBox(least, size); });
  } else {
    // Each box goes from the centre to one corner, so it is about half as long and half as high as
    // the block.
    for (const Point corner : corners) run_.Draw([&] { kernel_.DrawFilledBox({}, corner); });
  }

  // Starting from the last corner closes the outline with four lines. They are centred on the
  // edge, so half their width, one airgap, lies outside the block.
  Point from = std::end(corners)[-1];
  for (const Point to : corners) {
    run_.Draw([&] { kernel_.DrawWideLine(from, to, widest_double_airgap_); });
    from = to;
  }
}

// None unless the sheet has been laid out.
std::vector<ArtworkDefinition> ArtworksToPlot(Kernel& kernel) {
  std::vector<ArtworkDefinition> artworks;
  if (kernel.SelectPage(kArtworkPage) && kernel.GetBoardOutline()) artworks = ReadArtworks(kernel);
  // Selected again in every case, also when there is no artwork page or it has no outline.
  kernel.SelectPage(kBoardPage);
  return artworks;
}

bool ConfirmLayout(Hub& hub) {
  hub.kernel.SelectPage(kArtworkPage);
  HideSpecialSymbols(hub.kernel);
  hub.kernel.SetLayerShown(Layer::kComponentPrint, true);
  ResetView(hub.view, kSheetZoom);

  if (!hub.frame.dialogue.AskYesNoMenu("Sure to plot this Artwork Layout")) return false;
  // A pen plotter uses no D-codes, so the aperture check is left out for it.
  return hub.job.target.IsPen() || hub.diagnostics.ConfirmPlot();
}

}  // namespace

void GenerateArtworks(Hub& hub) {
  Dialogue& dialogue = hub.frame.dialogue;
  const auto board = hub.kernel.GetBoardOutline();
  if (!board) return dialogue.ShowMessage("Board undefined");
  std::vector<ArtworkDefinition> artworks = ArtworksToPlot(hub.kernel);
  if (artworks.empty()) return dialogue.ShowMessage("Artworks undefined");
  if (!LoadPlotModules(hub.frame, hub.job.target, hub.device)) return;

  // Stays empty when the user declines the layout.
  std::string failure;
  if (ConfirmLayout(hub)) failure = Generation(hub, board->box, std::move(artworks)).Run();
  // The job page is drawn first, so that the message about a failure comes after the redraw.
  hub.ShowJobPage();
  dialogue.ShowStatusNote("");
  dialogue.ShowMessage(failure);
}

}  // namespace etchwork::postprocess
