/*
 * Reads and writes the pen choices as one line of numbers. Both functions must keep to the same
 * order of items: switch and pen for each layer, the same pair for the outline, the two switches
 * of entries and vias, their two pens, and the output channel.
 */
#include "plotting/pen_plot/pen_parameters.h"

#include "modules/settings_file.h"
#include "platform/number_text.h"

namespace etchwork::plotting {
namespace {

constexpr std::string_view kParametersFile = "PLOTT.PRM";

}  // namespace

PenParameters ReadPenParameters(Frame& frame) {
  ItemReader reader(frame.files, ProgramFile(frame.kernel, kParametersFile));
  const auto read_pen = [&] { return reader.Integer(0, postprocess::kLastPen); };

  PenParameters parameters;
  // Braces evaluate from left to right, so the switch is read before the pen, as it stands in the
  // file.
  for (postprocess::PenChoice& layer : parameters.layers) layer = {reader.Flag(), read_pen()};
  parameters.outline = {reader.Flag(), read_pen()};
  parameters.entries.plotted = reader.Flag();
  parameters.vias.plotted = reader.Flag();
  parameters.entries.pen = read_pen();
  parameters.vias.pen = read_pen();
  parameters.channel =
      static_cast<postprocess::OutputChannel>(reader.Integer(0, postprocess::kLastChannel));
  // One check covers all the reads above. If any failed, the values are dropped as a whole and the
  // defaults are written and returned.
  if (reader.ok()) return parameters;

  WritePenParameters(frame, {});
  return {};
}

void WritePenParameters(Frame& frame, const PenParameters& parameters) {
  // Names every member, so adding one to PenParameters stops this from compiling until it is dealt
  // with here.
  const auto& [layers, outline, entries, vias, channel] = parameters;
  std::string line;
  for (const postprocess::PenChoice& layer : layers) {
    line += NumberText(int{layer.plotted}) + " ," + NumberText(layer.pen) + " ,";
  }
  for (const int value : std::initializer_list<int>{outline.plotted, outline.pen, entries.plotted,
                                                    vias.plotted, entries.pen, vias.pen}) {
    line += std::to_string(value) + ',';
  }
  line += std::to_string(static_cast<int>(channel)) + kLineEnd;
  KeepSettings(frame.files, ProgramFile(frame.kernel, kParametersFile), line);
}

void ColourLayersByPen(Kernel& kernel, const PenParameters& parameters) {
  for (const Layer layer : kAllLayers) kernel.SetLayerColour(layer, parameters.Of(layer).pen);
}

}  // namespace etchwork::plotting
