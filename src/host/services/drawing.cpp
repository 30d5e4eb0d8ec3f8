/*
 * Routes every shape either to the plot driver or to the picture, depending on `drawing.plotting`.
 * Object calls pass a source that yields shapes for a given style, and direct calls pass one
 * finished shape. CurrentStyle gathers the look of things from parameters, layers and tables,
 * while ComposePicture joins the database scene with what the picture itself holds.
 */
#include "host/services/drawing.h"

#include <utility>

#include "host/scene/scene.h"
#include "host/services/kernel_state.h"

namespace etchwork::host {
namespace {

// Copies the arguments, since the picture may keep the identity after the call has ended.
DrawingCall Identify(const Call& call) {
  return {call.service(), {call.arguments().begin(), call.arguments().end()}};
}

void Plot(KernelState& state, Shape shape) {
  // Colour 0 plots nothing, and neither does a missing driver; the caller isn't told.
  if (!state.modules.plot_driver || shape.colour == 0) return;
  // `shape` is a copy, so the caller's shape keeps its place without the origin.
  shape.at += state.drawing.plot_origin;
  state.modules.plot_driver->Plot(
      shape, {.number = shape.colour,
              .width = state.parameters.Get(kParamPenWidth),
              .paints = state.parameters.Get(kParamDisplayToggles.true_widths) != 0});
}

// `lone_symbol` and `marked_net` are set only while their parameters are non-zero; otherwise they
// keep their defaults, whatever the id parameters still hold.
SceneSettings CurrentSceneSettings(const ParameterStore& parameters) {
  SceneSettings settings{.connections = parameters.Get(kParamDisplayToggles.connections) != 0,
                         .net_display_set = parameters.Get(kParamNetDisplaySet)};
  if (parameters.Get(kParamNonBoardView) != 0) {
    settings.lone_symbol = SymbolId(parameters.Get(kParamSymbolEditId));
  }
  if (parameters.Get(kParamDisplayToggles.net_nodes) != 0) {
    settings.marked_net = NetId(parameters.Get(kParamEditedNet));
  }
  return settings;
}

}  // namespace

DrawingStyle CurrentStyle(const KernelState& state) {
  const ParameterStore& parameters = state.parameters;
  DrawingStyle style{.outline_colour = state.layers[kOutlineEntry].colour,
                     .outline_width = parameters.Get(kParamTextSilkDefaults.outline_width),
                     .silk_width = parameters.Get(kParamTextSilkDefaults.silk_width),
                     .pad_colour = parameters.Get(kParamPadColour),
                     .zoom = state.picture.view().zoom,
                     .true_widths = parameters.Get(kParamDisplayToggles.true_widths) != 0,
                     .schematic_side = parameters.Get(kParamSide) != 0,
                     .plotting = state.drawing.plotting};

  for (int layer = 0; layer < kLayerCount; ++layer) {
    style.layers[layer] = {state.layers[layer].shown, state.layers[layer].colour};
  }
  const TextSizeTable& sizes =
      style.schematic_side ? state.tables.schematic_text_sizes : state.tables.layout_text_sizes;
  for (int size = 1; size <= kTextSizeCount; ++size) {
    // Sizes count from 1 and the array from 0, so size 1 lands in element 0. The table must have
    // an entry for every size up to kTextSizeCount, as the result is used without a test.
    style.text_sizes[size - 1] = {sizes.Get(size)->Character(),
                                  parameters.Get(ParamTextStroke(size))};
  }
  return style;
}

void DrawObject(KernelState& state, const Call& call, ShapeSource source) {
  const DrawingStyle style = CurrentStyle(state);
  // A plot runs the source at once and keeps nothing; only the screen path hands it to the
  // picture.
  if (style.plotting) return source(style, [&state](const Shape& shape) { Plot(state, shape); });
  state.picture.DrawObject(Identify(call), std::move(source), style);
}

void DrawDirect(KernelState& state, const Call& call, const Shape& shape) {
  if (state.drawing.plotting) return Plot(state, shape);

  DrawingCall identity = Identify(call);
  if (!shape.text.empty()) {
    // Text, rotation and size come from the kernel string and the drawing state, not from the
    // arguments. Without them, two different texts at one point would have the same identity.
    identity.text = shape.text;
    identity.arguments.push_back(LowWord(state.drawing.text_rotation));
    identity.arguments.push_back(LowWord(state.drawing.text_size));
  }
  state.picture.DrawDirect(std::move(identity), shape);
}

void ComposePicture(const KernelState& state, const ShapeSink& sink) {
  // Reads the scene settings and the database when it is run, so the objects appear as they are
  // now.
  const ShapeSource scene = [&state](const DrawingStyle& style, const ShapeSink& scene_sink) {
    SceneShapes(state.database, CurrentSceneSettings(state.parameters), style, scene_sink);
  };
  DrawingStyle style = CurrentStyle(state);
  style.plotting = false;  // The screen is also painted in the middle of a plot.
  state.picture.Compose(scene, style, sink);
}

std::vector<Shape> PictureShapes(const KernelState& state) {
  std::vector<Shape> shapes;
  ComposePicture(state, [&shapes](const Shape& shape) { shapes.push_back(shape); });
  return shapes;
}

// The direct colour, line style, text style and plot origin carry over to the next program.
void ResetDrawing(KernelState& state) {
  state.drawing.plotting = false;
  state.picture.ClearOverlay();
}

}  // namespace etchwork::host
