// What the router and the placers put between themselves and the kernel's screen: the message
// line, a one-line prompt, the wait for a menu event, and the view menu.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "kernel/kernel.h"
#include "kernel/kernel_stub.h"
#include "kernel/machine.h"

namespace etchwork {

inline constexpr int kHelperViewMenu = 50;

// What ended a wait: an event (then `ready`), or a function key.
struct MenuEvent : Event {
  FunctionKey key = kNoFunctionKey;
};

struct ViewState {
  Point centre;
  int zoom = 0;
};

// Making one is AttachKernel: the program is attached to the kernel for as long as it lives.
class ScreenHelper {
 public:
  enum class Caller { kRouter, kPlacer };  // A placer announces itself with InitCaller.

  // Runs before each poll, with the cursor and the menu of the poll before.
  using IdleRoutine = std::function<void(const MenuEvent&)>;

  ScreenHelper(Machine& machine, Caller caller);

  Kernel& kernel() { return kernel_; }

  // Loads the set anew, even if it is the one that is loaded.
  [[nodiscard]] bool LoadMenuFiles(std::string_view name);

  void EnterGraphics();
  void LeaveGraphics();
  Point screen_size() const { return screen_size_; }  // In pixels, from EnterGraphics on.

  void ShowMessage(std::string_view text) { kernel_.ShowMessageLine(text); }
  void ClearMessage() { kernel_.ShowMessageLine(""); }
  void ShowStatus(std::string_view text) { kernel_.ShowStatusText(text); }

  // What was typed behind the prompt, up to Enter. No key cancels: the answer may be empty.
  std::string PromptLine(std::string_view prompt);

  // The function key that a poll took, once. It is also left in the kernel's FunctionKey.
  FunctionKey PollFunctionKey();

  MenuEvent WaitMenuEvent(const PollMode& mode = {}, const IdleRoutine& idle = {});

  // Serves an event of kHelperViewMenu.
  void ViewMenu(const Event& event);

  // Takes the zoom from ParamViewZoom and selects its item, or else the standard one.
  void MarkZoomStep();
  int SelectedZoom();
  int OverviewZoom();  // One at which the whole board is seen.

  void RedrawView();
  const ViewState& view() const { return view_; }
  void set_view(const ViewState& view) { view_ = view; }

 private:
  Point ZoomWindow();
  Event PickWindowCentre(int overview_zoom);
  void DrawScene(const ViewState& view);

  KernelStub stub_;
  Kernel kernel_{stub_};
  Keyboard& keyboard_;
  TextScreen& text_screen_;
  Point screen_size_;
  ViewState view_;
  MenuEvent last_poll_;
};

}  // namespace etchwork
