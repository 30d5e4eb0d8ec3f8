// What the user has set in the component editor's menus, and the commands that change it.
#pragma once

#include <optional>
#include <string>

#include "editing/components/numbering.h"
#include "kernel/display.h"

namespace etchwork::editing::components {

class ComponentEditor;

// As a prefix: the names are typed, or the components picked, one by one.
inline constexpr char kNone[] = "NONE";

struct PlacementSettings {
  std::optional<std::string> reference;
  std::string prefix = kNone;
  int start_number = 1;
  int repeat_count = 1;

  // The grid of a repeated placement.
  int columns = 0;  // 0 is one row.
  Point gap;
};

struct RenameSettings {
  std::string source_prefix = kNone;
  int source_start = 1;
  int source_end = 1;
  std::string target_prefix = kNone;
  int target_start = 1;
};

struct RenumberSettings {
  std::string prefix = "IC";
  int start_number = 1;
  NumberingOrder order;
  bool by_centre = false;  // Else a component counts as being at its origin.
};

// Brings the menus into line with all of them.
void ShowSettings(ComponentEditor& editor);

void ChangePlacementSetting(ComponentEditor& editor, const Event& event);
void ChangeRenameSetting(ComponentEditor& editor, const Event& event);
void ChangeRenumberSetting(ComponentEditor& editor, const Event& event);

}  // namespace etchwork::editing::components
