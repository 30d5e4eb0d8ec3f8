// The router's user: the screen helper, with the router's own signals and ways to report trouble.
#pragma once

#include <string_view>

#include "kernel/screen_helper.h"
#include "router/tables/router_error.h"

namespace etchwork::router {

// The menus of the router's set.
inline constexpr int kMainMenu = 0;
inline constexpr int kSetupMenu = 1;
inline constexpr int kSupplyWidthMenu = 2;
inline constexpr int kSignalWidthMenu = 3;
inline constexpr int kQuitMenu = 4;
inline constexpr int kStatusMenu = 5;
inline constexpr int kParameterMenu = 6;
inline constexpr int kStrategyMenu = 7;

class Console : public ScreenHelper {
 public:
  explicit Console(Machine& machine);

  TextScreen& screen() { return screen_; }
  Keyboard& keyboard() { return keyboard_; }

  void BeepPick();   // Nothing to work on at the pick.
  void BeepClick();  // Taken.
  void BeepDone();
  void BeepError();

  // Keys that were pressed before do not count.
  Key WaitKey();

  // Each shows its message with the error signal until a key is pressed.
  void Complain(std::string_view message);
  void ShowError(RouterError error) { Complain(ErrorMessage(error)); }

  // Back from a text screen, to the board and that menu.
  void ReturnToGraphics(int menu);

 private:
  void FallingTones(int highest_hertz, int milliseconds_each);

  TextScreen& screen_;
  Keyboard& keyboard_;
  Speaker& speaker_;
};

}  // namespace etchwork::router
