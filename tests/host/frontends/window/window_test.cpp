// Drives the real window with xdotool. Run it under xvfb-run, as CTest does.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "host/frontends/window/window_frontend.h"
#include "host/services/whole_database.h"
#include "support/board_maker.h"
#include "support/journey.h"
#include "support/run_tool.h"
#include "support/test_kernel.h"

// Last, since its macros take common words.
#include <X11/Xlib.h>

namespace etchwork {
namespace {

constexpr int kQuitField = 100;

std::string FindWindow() {
  const ToolRun run = RunTool(
      {"timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Etchwork$"});
  return run.output.substr(0, run.output.find('\n'));
}

// Puts the pointer on that dot of the window, and then does the rest.
void UseWindow(Point dot, const std::vector<std::string>& actions) {
  std::vector<std::string> command = {"xdotool",    "mousemove",           "--window",
                                      FindWindow(), std::to_string(dot.x), std::to_string(dot.y)};
  command.insert(command.end(), actions.begin(), actions.end());
  const ToolRun run = RunTool(command);
  EXPECT_EQ(run.status, 0) << run.errors;
}

// As the close button of a window manager does.
void CloseWindow() {
  const Window window = std::stoul(FindWindow());
  Display* display = XOpenDisplay(nullptr);
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = window,
                           .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                           .format = 32}};
  event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSendEvent(display, window, False, NoEventMask, &event);
  XCloseDisplay(display);
}

// Starts the suite, lets `user` act, and expects that to end it.
void ExpectToEndTheSuite(const std::function<void()>& user) {
  const TemporaryDirectory home;
  auto running = std::async(std::launch::async, [&home] {
    return RunTool({"timeout", "60", ETCHWORK_PROGRAM, "--home", home.path()});
  });
  user();
  const ToolRun run = running.get();
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "") << "with or without a sound card, the suite keeps quiet";
}

Point DotOnQuitField() {
  Journey journey;
  EXPECT_TRUE(journey.Play("expect program JOVANTIK"));
  const auto& fields = journey.state().hot_fields.fields();
  const TextPosition cell = std::ranges::find(fields, kQuitField, &HotField::id)->at;
  return host::ScreenLayout(host::kUsualWindowSize).AreaOf(cell).corner + Point{5, 5};
}

TEST(WindowTest, AClickAKeyAndTheCloseButtonEachEndTheSuite) {
  const Point quit = DotOnQuitField();
  ExpectToEndTheSuite([&] { UseWindow(quit, {"click", "1"}); });
  ExpectToEndTheSuite([&] { UseWindow(quit, {"key", "Return"}); });
  ExpectToEndTheSuite(CloseWindow);
}

TEST(WindowTest, PlacesAndKeysArriveAfterAResize) {
  TestKernel kernel;
  const std::unique_ptr<host::Frontend> window = host::OpenWindow(kernel.state);
  ASSERT_TRUE(window);
  kernel.SetGraphicsMode(true);
  kernel.SetView({1000, 500}, 10);

  // A dot is now a pixel, and the screen has a margin of 100 at each side.
  RunTool({"xdotool", "windowsize", "--sync", FindWindow(), "896", "480"});
  window->Pause(300);
  UseWindow({386, 234}, {"click", "1", "key", "alt+t", "F9", "plus", "Return"});

  Event event;
  while (!event.ready) event = kernel.PollEvent();
  EXPECT_EQ(event.at, (Point{1100, 400}));
  for (const Key key : {AltKey('T'), KeyOf(kF9), KeyOf('+'), KeyOf(kEnter)}) {
    EXPECT_EQ(kernel.state.input.ReadKeyBlocking(), key);
  }
}

// Waits until the window has that name, as a regular expression.
bool IsNamed(const std::string& pattern) {
  return RunTool({"timeout", "10", "xdotool", "search", "--sync", "--name", pattern}).status == 0;
}

TEST(WindowTest, TheTitleNamesTheBoardAndMarksItWhileItHasChangesThatAreNotSaved) {
  TestKernel kernel;
  kernel.CreatePage(kBoardPage, "DEMO");
  BoardMaker(kernel).SetOutline(Box{{0, 0}, {1000, 1000}});
  const std::unique_ptr<host::Frontend> window = host::OpenWindow(kernel.state);
  ASSERT_TRUE(window);
  const auto rest = [&window] {
    for (int poll = 0; poll < 40; ++poll) window->Wait(host::Waiting::kForEvent);
  };
  rest();
  EXPECT_TRUE(IsNamed("^\\*DEMO - Etchwork$")) << "a board that was never saved";

  host::KeepAsSaved(kernel.state);
  rest();
  EXPECT_TRUE(IsNamed("^DEMO - Etchwork$"));

  ASSERT_TRUE(kernel.CreateVia({500, 500}));
  rest();
  EXPECT_TRUE(IsNamed("^\\*DEMO - Etchwork$")) << "a board that has changed since";
}

}  // namespace
}  // namespace etchwork
