/*
 * Writes one plot file for each selected layer. GenerateFiles settles the question of overwriting
 * once and uses a single PlotRun for all layers, while it counts the files and keeps the last
 * failure. WriteLayerFile makes the name from two menu fields and the layer's extension, opens the
 * output and lets WriteLayer fill it.
 */
#include "plotting/generic_plot/generation.h"

#include "modules/menu_items.h"
#include "platform/number_text.h"
#include "plotting/generic_format/layer_extensions.h"
#include "plotting/generic_plot/layer_writer.h"
#include "postprocess/frame/batch_request.h"
#include "postprocess/frame/drawing_extents.h"
#include "postprocess/frame/plot_modules.h"

namespace etchwork::plotting::generic {
namespace {

using postprocess::Overwrite;
using postprocess::PlotRun;

// The vector driver counts as a pen plotter at full size.
constexpr postprocess::PlotTarget kVectorFile{.kind = postprocess::PlotKind::kPen,
                                              .channel = postprocess::OutputChannel::kDiskFile};

bool WriteLayerFile(GenericJob& job, PlotRun& run, Layer layer, Overwrite overwrite) {
  Kernel& kernel = job.kernel;
  const postprocess::PlotFileName file{FetchMenuItemWord(kernel, kFileDirectoryField),
                                       ReadItemText(kernel, kFileNameField.Below()),
                                       LayerExtension(layer)};
  const auto drawing = postprocess::GenericPlotExtents(kernel, layer);
  // The order matters: the extents are checked first, as they are dereferenced below, and the
  // output is opened last, so a layer that fails earlier opens no file.
  if (!drawing || !postprocess::LoadPlotModules(job.frame, kVectorFile, {.driver = "DORVAK"}) ||
      !run.OpenOutput(file, overwrite)) {
    return false;
  }

  // Set once the output is open. The generation menu later reads it to decide whether annotations
  // may be switched.
  job.current_layer = layer;
  WriteLayer(
      kernel, run,
      {layer, job.reference_nets[LayerNumber(layer)].id, *drawing, file.name + file.extension});
  run.CloseOutput();
  job.frame.dialogue.ShowMessage("Created file: " + file.Path());
  return true;
}

}  // namespace

std::string GenerateFiles(GenericJob& job, const std::function<void()>& tidy_up) {
  Frame& frame = job.frame;
  // A batch run overwrites without asking, so no question holds it up.
  const bool overwrites = job.batch || frame.dialogue.AskYesNoMenu("Overwrite existing files?");

  PlotRun run(frame, kVectorFile,
              {.cancel_hint = "<SPACE>&<F10> to cancel",
               .disk_error_text = " Generation procedure must be repeated",
               .on_abort = [&] {
                 tidy_up();
                 postprocess::DeleteRequest(frame, postprocess::kGenericPlotRequest);
               }});

  int created = 0;
  std::string failure;
  for (const Layer layer : kAllLayers) {
    if (!job.selection[LayerNumber(layer)]) continue;
    if (WriteLayerFile(job, run, layer, overwrites ? Overwrite::kSilently : Overwrite::kAsk)) {
      ++created;
    } else if (!run.failure().empty()) {
      // A layer that fails without a message is not counted, and it leaves the message of an
      // earlier one in place.
      failure = run.failure();
    }
  }
  run.ShowEndNotice("Created files: " + NumberText(created));
  return failure;
}

}  // namespace etchwork::plotting::generic
