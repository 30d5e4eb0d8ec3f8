// BRELVAN, FENWODA and LUMPRAS run on one menu set, in frames that differ only by name.
#pragma once

#include <string_view>

#include "modules/frame.h"

namespace etchwork::postprocess {

inline constexpr int kArtworkViewMenu = 1;
inline constexpr int kSheetSizeMenu = 2;

constexpr ProgramOptions ArtworkProgramOptions(std::string_view name) {
  return {.name = name,
          .traps = {KeySet({kF10}), kLongHighKeyClick},
          .dialogue = {.question_menu = 7,
                       .notice_menu = 8,
                       .stray_key_click = kLongStrayKeyClick,
                       .no_more_items = "No more artworks accepted"}};
}

}  // namespace etchwork::postprocess
