/*
 * Runs the session of an automatic placer: OpenAutoPlacer loads the menus and enters graphics, and
 * AutoPlacerMain then reads the job and answers menu events until the return item is chosen. The
 * first start shows the bare outline and runs the placement; later starts only show a message,
 * because has_run lasts for the whole call.
 */
#include "placement/automatic/auto_placer.h"

#include <optional>

#include "placement/automatic/placement_run.h"

namespace etchwork::placement {
namespace {

constexpr MenuItem kStart{kMainMenu, 12};
constexpr MenuItem kReturn{kMainMenu, 1};

std::optional<HandOver> ReadPlacerPld(FileSystem& files, std::string_view path) {
  // A file that cannot be read is unpacked as empty text, so UnpackHandOver alone decides whether
  // there is a job.
  return UnpackHandOver(files.ReadFile(path).value_or(""));
}

// The outline alone: the components appear as they are placed.
void ShowBoardView(Console& console) {
  Kernel& kernel = console.kernel();
  kernel.SetView({}, console.OverviewZoom());
  kernel.ClearView();
  kernel.Redraw(Pen::kDraw);
  if (const auto outline = kernel.GetBoardOutline()) kernel.DrawTrace(outline->trace);
}

}  // namespace

void OpenAutoPlacer(Console& console, std::string_view menu_set) {
  if (!console.LoadMenuFiles(menu_set)) End();
  console.EnterGraphics();
  console.kernel().OpenMenu(kMainMenu);
  console.ClearMessage();
}

void AutoPlacerMain(Console& console, FileSystem& files, std::string_view hand_over_path,
                    const Method& method) {
  const std::optional<HandOver> job = ReadPlacerPld(files, hand_over_path);
  if (!job) {
    console.ShowMessage("PLACER.PLD file not found ...");
    // Holds the return back until an event comes, so the message can be read.
    console.WaitMenuEvent({.menus = false});
    return;
  }

  bool has_run = false;
  for (Event event = console.WaitMenuEvent(); !event.Is(kReturn); event = console.WaitMenuEvent()) {
    if (!event.Is(kStart)) continue;

    if (has_run) {
      console.Tell(method.repeat_message);
    } else {
      ShowBoardView(console);
      RunPlacement(console, *job, method);
      has_run = true;
    }
  }
}

}  // namespace etchwork::placement
