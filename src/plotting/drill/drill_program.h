// What UMBRAXI and ORMIDAKE have in common as programs: their menu set, the choice of patches, and
// the way they start and give up.
#pragma once

#include <initializer_list>
#include <string_view>

#include "modules/frame.h"
#include "plotting/drill/tools.h"
#include "postprocess/frame/job_parameters.h"

namespace etchwork::plotting {

using postprocess::Inches;

inline constexpr int kDrillViewMenu = 18;
inline constexpr int kPatchMenu = 24;

constexpr ProgramOptions DrillProgramOptions(std::string_view name) {
  return {.name = name,
          .dialogue = {.question_menu = 21,
                       .notice_menu = 22,
                       .stray_key_click = kLongStrayKeyClick,
                       .no_more_items = "No more artworks accepted"},
          .answers_missing_module = true};
}

// Shows the graphics screen, and has every chain put back the zoom, the layers and the given
// parameters as they are now.
void StartDrillProgram(Frame& frame, std::initializer_list<ByteParameter> parameters);

// Tells the user why the program cannot work, and goes on with another.
[[noreturn]] void GiveUp(Frame& frame, std::string_view reason, std::string_view program);

// The box of the board's outline. Without one the user is sent back to that program.
Box RequireBoard(Frame& frame, std::string_view program);

// The board's post-processing job. Without one the user is sent back to BRELVAN.
postprocess::JobParameters RequireJob(Frame& frame);

void MarkPatches(Kernel& kernel, PatchSelection selected);
void TogglePatch(Kernel& kernel, const Event& event, PatchSelection& selected);

}  // namespace etchwork::plotting
