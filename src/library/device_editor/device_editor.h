// The state of one run of TANFEL, and the small steps that all its commands are made of.
#pragma once

#include <string>
#include <string_view>

#include "library/device_editor/drawing.h"
#include "library/device_editor/scratch_page.h"
#include "library/directory_list.h"
#include "library/setup_file.h"
#include "modules/view_control.h"

namespace etchwork::library::tanfel {

inline constexpr int kSaveMenu = 6;
inline constexpr int kUsageMenu = 12;
inline constexpr int kViewMenu = 21;
inline constexpr int kMainMenu = 60;
inline constexpr int kDeviceMenu = 62;
inline constexpr int kMoveMenu = 63;
inline constexpr int kGroupsMenu = 64;
inline constexpr int kPinsMenu = 65;
inline constexpr int kMarkMenu = 66;
inline constexpr int kSupplyMenu = 68;
inline constexpr int kFetchMenu = 69;
inline constexpr int kDetailMenu = 70;
inline constexpr int kEndMenu = 73;
inline constexpr int kDirectoriesMenu = 74;
inline constexpr int kCreateMenu = 80;

inline constexpr int kStandardZoom = 5;
inline constexpr int kMostGroups = 1000;

// What is known of the device besides its drawing, and what its next group or pin will be like.
struct WorkingValues {
  std::string name;
  std::string prefix = "IC";
  std::string reference;  // The name of the footprint that is the scratch symbol.
  int group_count = 0;
  std::string group_symbol;
  std::string group_label;
  PinMark mark = PinMark::kVisible;
  int swap_level = 0;  // Until the user has typed one.
};

struct Directories {
  std::string devices;
  std::string layout_symbols;
  std::string schematic_symbols;
};

class DeviceEditor {
 public:
  // Takes over the database and the screen. Every chain gives them back.
  DeviceEditor(Frame& frame, const SetupDirectories& setup);
  DeviceEditor(const DeviceEditor&) = delete;

  // Waits for an item of any menu but the view menu, which it serves itself.
  Event WaitForCommand();

  // A poll that serves the view menu and the zoom keys. Their events come back not ready.
  Event Poll(const PollMode& mode = {});

  // The first word of the answer, cut to that length; empty when the user types none.
  std::string AskWord(std::string_view prompt, int length);

  void ShowWorkingValues();

  // Back from the text screen, or from a failed command, whose message stays.
  void ShowMainMenu();

  // Shows the drawing that has been built, with its menu.
  void BeginEditing();
  void DropDevice();

  [[noreturn]] void Leave();

  Frame& frame;
  Kernel& kernel;
  Dialogue& dialogue;
  ViewControl view;
  ScratchPage scratch;
  Drawing drawing;
  Directories directories;
  DirectoryList device_directories;
  WorkingValues values;
  bool is_editing = false;
  const bool is_one_shot;

 private:
  void PrepareDisplay(bool schematic);
};

}  // namespace etchwork::library::tanfel
