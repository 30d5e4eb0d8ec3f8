// What WISTAMER's commands work on: the choices for the files, and the view of the board.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "modules/frame.h"
#include "modules/view_control.h"
#include "plotting/generic_plot/layer_selection.h"
#include "postprocess/frame/board_commands.h"
#include "postprocess/frame/menu_loop.h"

namespace etchwork::plotting::generic {

inline constexpr int kGenerationMenu = 0;
inline constexpr int kBoardViewMenu = 1;
inline constexpr int kPlotFilesMenu = 10;
inline constexpr int kLayerChoiceMenu = 101;

inline constexpr MenuItem kFileDirectoryField{kGenerationMenu, 5};
inline constexpr MenuItem kFileNameField{kGenerationMenu, 3};

struct ReferenceNet {
  static constexpr std::string_view kNone = "NONE";

  std::string name{kNone};
  NetId id;
};

// What an unattended run was asked for beyond the settings that a user could have made.
struct GenericBatch {
  bool with_notes = false;  // And dimensions.
  bool then_print = false;
};

struct GenericJob {
  explicit GenericJob(Frame& frame) : frame(frame) {}

  Frame& frame;
  Kernel& kernel = frame.kernel;
  int start_zoom = postprocess::StartPlotProgram(frame);
  ViewControl view{frame, {.menu = kBoardViewMenu}};
  postprocess::NetHighlight highlight{frame};

  LayerSelection selection = ReadLayerSelection(frame);
  std::array<ReferenceNet, kLayerCount> reference_nets;
  Layer current_layer = Layer::kComponentPrint;  // The one last given a net, or last written.
  std::optional<GenericBatch> batch;
};

}  // namespace etchwork::plotting::generic
