/*
 * Keeps the layer choice as one line of numbers, 1 or 0 for each layer in order of layer number,
 * so reading and writing must run through the layers alike.
 */
#include "plotting/generic_plot/layer_selection.h"

#include "modules/settings_file.h"
#include "platform/number_text.h"

namespace etchwork::plotting::generic {
namespace {

constexpr std::string_view kParametersFile = "TARVEN.PRM";

}  // namespace

LayerSelection ReadLayerSelection(Frame& frame) {
  ItemReader reader(frame.files, ProgramFile(frame.kernel, kParametersFile));
  LayerSelection selection;
  for (int layer = 0; layer < kLayerCount; ++layer) selection[layer] = reader.Flag();
  if (reader.ok()) return selection;

  // A read that fails part-way may have set some bits already, so they are cleared before the
  // component print goes in.
  selection.reset().set(LayerNumber(Layer::kComponentPrint));
  WriteLayerSelection(frame, selection);
  return selection;
}

void WriteLayerSelection(Frame& frame, const LayerSelection& selection) {
  std::string line;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    line += NumberText(selection[layer] ? 1 : 0) + " ,";
  }
  // The loop puts a comma after the last flag too, and this takes it off.
  line.pop_back();
  KeepSettings(frame.files, ProgramFile(frame.kernel, kParametersFile), line + kLineEnd);
}

}  // namespace etchwork::plotting::generic
