/*
 * Gives the router's commands their shared readouts: verdicts with counts, the break key, track
 * widths and layer names. The routed count comes from the shared counters, while the failed count
 * is the length of a kernel list. Every verdict passes through Conclude, which keeps it and shows
 * it.
 */
#include "editing/grid_router/grid_router.h"
#include "editing/grid_router/lists.h"

#include "modules/menu_items.h"
#include "modules/tones.h"

namespace etchwork::editing::grid_router {

GridRouter::GridRouter(Frame& program_frame)
    : frame(program_frame),
      kernel(program_frame.kernel),
      dialogue(program_frame.dialogue),
      cursor(program_frame, {.grid_menu = false}),
      grid(program_frame.kernel.binding()) {}

int GridRouter::Failed() {
  const auto slot = kernel.FindSlot(kFailedSlot);
  // Without the slot there is no list of failures yet, and the count is 0.
  return slot ? slot->element_count : 0;
}

std::string GridRouter::CountsText() {
  return " ROUTED " + std::to_string(counts.routed) + " FAILED " + std::to_string(Failed());
}

void GridRouter::Announce(std::string_view text) {
  frame.speaker.Tone(kRefusalTone);
  Conclude(std::string(text) + CountsText());
}

void GridRouter::Conclude(std::string_view text) {
  verdict = text;
  dialogue.ShowMessage(text);
}

// F10 is looked at between the calls of a run; it is taken once seen.
bool GridRouter::BreakPressed() {
  if (kernel.function_key() != kF10) return false;
  kernel.set_function_key(kNoFunctionKey);
  return true;
}

int GridRouter::Width(Mode mode) {
  // Read anew each time, so a width changed in the parameters counts at once.
  return kernel.GetParameterWord(ParamTraceWidths(settings.width_index[static_cast<int>(mode)]));
}

std::string GridRouter::LayerName(Layer layer) {
  return kernel.GetCaption(LayerItem(kLayerNameMenu, layer));
}

}  // namespace etchwork::editing::grid_router
