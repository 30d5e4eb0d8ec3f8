/*
 * Turns a program's polls and pauses into turns of a window loop: SDL events go into the state's
 * input queue as actions, and the state is captured, compared with what was last shown, and
 * painted if it differs. Wait judges whether to sleep, Attend does a brief turn during work, and
 * Pause runs the loop for a given time. They share stale_, which makes the next rest look again,
 * and deadlines that grow with the cost of the last look.
 */
#include "host/frontends/window/window_frontend.h"

#include <algorithm>
#include <utility>

#include "host/services/screen_capture.h"
#include "host/services/whole_database.h"

namespace etchwork::host {
namespace {

using namespace std::chrono_literals;

constexpr auto kFrameTime = 20ms;
constexpr auto kAttentionInterval = 40ms;
// The poll that finds a new frame counts as the first, so two more with the same frame bring rest.
constexpr int kQuietPollsBeforeRest = 3;

// Work shorter than this shows only its result, so that a redraw does not flicker.
constexpr auto kProgressInterval = 150ms;
// A refresh of 30 ms puts the next one off by 300 ms; one of 5 ms would give 50, so the floor of
// 150 ms holds.
constexpr int kWorkPerPaintingTime = 10;

// The board can change with no sign in the frame, so even at rest it is looked at now and then.
constexpr auto kRecheckInterval = 1s;
constexpr int kRestPerRecheckTime = 200;

// The title tells whether the board has changed since it was saved, which takes a look at all of
// it.
constexpr auto kRetitleInterval = 300ms;
constexpr int kRestPerRetitleTime = 20;

std::string WindowTitle(const KernelState& state) {
  const std::optional<std::string> board = BoardName(state);
  if (!board) return "Etchwork";
  return (HasUnsavedChanges(state) ? "*" : "") + *board + " - Etchwork";
}

// Runs on SDL's timer thread.
Uint32 RequestAttention(Uint32 interval, void* input) {
  static_cast<InputQueue*>(input)->RequestAttention();
  return interval;
}

}  // namespace

WindowFrontend::WindowFrontend(KernelState& state, std::unique_ptr<DesktopWindow> window)
    : state_(state),
      window_(std::move(window)),
      painter_(window_->Size()),
      attention_timer_(SDL_AddTimer(kAttentionInterval.count(), RequestAttention, &state.input)) {
  state_.input.Attach(this);
}

WindowFrontend::~WindowFrontend() {
  // The timer goes first, while SDL still runs: window_ shuts SDL down when the members are
  // destroyed, after this body.
  SDL_RemoveTimer(attention_timer_);
  state_.input.Attach(nullptr);
}

void WindowFrontend::Wait(Waiting waiting) {
  // IsAtRest stands first so that it runs on a wait for a key too: it notes a new frame and marks
  // it stale, for Rest to paint.
  if (IsAtRest() || waiting == Waiting::kForKey) {
    Rest();
  } else {
    Attend(Occasion::kHostCall);
  }
}

void WindowFrontend::Attend(Occasion) {
  const Clock::time_point now = Clock::now();
  if (now < next_events_) return;
  TakeEvents(0ms);
  if (now < next_progress_) return;
  Refresh();
  // The picture may be half drawn, so the first rest must look again.
  stale_ = true;
}

void WindowFrontend::Pause(int milliseconds) {
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
  stale_ = true;
  do {
    if (stale_) Refresh();
    // Rounded up, so that a last 0.4 ms becomes a wait of 1 ms and not a spin through waits of 0.
    // Without events a pause of 50 ms is roughly waits of 20, 20 and 10 ms.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
    TakeEvents(std::clamp(left, 0ms, kFrameTime));
  } while (Clock::now() < end);
  stale_ = true;
}

bool WindowFrontend::IsAtRest() {
  Frame frame = CaptureFrame(state_);
  if (polled_frame_ != frame) {
    polled_frame_ = std::move(frame);
    quiet_polls_ = 0;
    stale_ = true;
  }
  quiet_polls_ = std::min(quiet_polls_ + 1, kQuietPollsBeforeRest);
  return quiet_polls_ == kQuietPollsBeforeRest;
}

void WindowFrontend::Rest() {
  if (stale_ || Clock::now() >= next_recheck_) Refresh();
  if (Clock::now() >= next_title_) RenameWindow();

  // The board may have moved under a pointer that stood still.
  if (state_.picture.graphics_shown()) FollowPointer();
  // Following the pointer may have queued an action, which sets stale_; the program then gets it
  // without a wait.
  TakeEvents(stale_ ? 0ms : kFrameTime);
  // Work that begins after this rest has the whole interval to finish unseen.
  next_progress_ = Clock::now() + kProgressInterval;
}

void WindowFrontend::Refresh() {
  const Clock::time_point start = Clock::now();
  Frame frame = CaptureFrame(state_);
  const bool view_changed =
      state_.picture.graphics_shown() && painter_.SetViewContents(CaptureView(state_));
  const Clock::duration looking_time = Clock::now() - start;
  if (view_changed || shown_frame_ != frame) {
    painter_.Paint(frame);
    window_->Show(painter_.canvas());
    shown_frame_ = std::move(frame);
  }
  stale_ = false;

  const Clock::time_point end = Clock::now();
  next_progress_ =
      end + std::max<Clock::duration>(kProgressInterval, kWorkPerPaintingTime * (end - start));
  next_recheck_ =
      end + std::max<Clock::duration>(kRecheckInterval, kRestPerRecheckTime * looking_time);
}

// Only a change can alter what the title says, and looking at the whole board is costly.
void WindowFrontend::RenameWindow() {
  if (titled_changes_ == state_.board_changes) return;
  titled_changes_ = state_.board_changes;

  const Clock::time_point start = Clock::now();
  std::string title = WindowTitle(state_);
  if (title != title_) {
    title_ = std::move(title);
    window_->SetTitle(title_);
  }
  const Clock::time_point end = Clock::now();
  next_title_ =
      end + std::max<Clock::duration>(kRetitleInterval, kRestPerRetitleTime * (end - start));
}

void WindowFrontend::TakeEvents(std::chrono::milliseconds longest_wait) {
  SDL_Event event;
  bool found = SDL_WaitEventTimeout(&event, longest_wait.count());
  for (; found; found = SDL_PollEvent(&event)) Take(event);
  next_events_ = Clock::now() + kFrameTime;
}

void WindowFrontend::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return state_.input.RequestClose();
    case SDL_WINDOWEVENT:
      return TakeWindowEvent(event.window);
    case SDL_MOUSEMOTION:
      pointer_dot_ = {event.motion.x, event.motion.y};
      return FollowPointer();
    case SDL_MOUSEBUTTONDOWN:
      pointer_dot_ = {event.button.x, event.button.y};
      // The move is queued before the click, so the program knows the place clicked.
      FollowPointer();
      if (event.button.button == SDL_BUTTON_LEFT) Push(Button::kLeft);
      if (event.button.button == SDL_BUTTON_RIGHT) Push(Button::kRight);
      return;
    default:
      for (const Key key : keys_.Translate(event)) Push(key);
  }
}

void WindowFrontend::TakeWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      painter_ = Painter(window_->Size());
      // The new painter has painted nothing: this makes the next refresh paint although the frame
      // is the same, and keeps an expose from showing an unpainted canvas.
      shown_frame_.reset();
      stale_ = true;
      return;
    case SDL_WINDOWEVENT_EXPOSED:
      if (shown_frame_) window_->Show(painter_.canvas());
      return;
    case SDL_WINDOWEVENT_LEAVE:
      pointer_dot_.reset();
      return FollowPointer();
  }
}

void WindowFrontend::Push(const Action& action) {
  state_.input.Push(action);
  // The program may now work on the action, so it must be quiet for three polls again before it
  // rests.
  quiet_polls_ = 0;
  stale_ = true;
}

// Moves that lead to the same pointer, such as between two dots of one text cell, are dropped;
// otherwise each would reset the count of quiet polls.
void WindowFrontend::FollowPointer() {
  const Pointer pointer = pointer_dot_ ? PointerAt(*pointer_dot_) : Pointer{};
  if (pointer == reported_pointer_) return;
  reported_pointer_ = pointer;
  Push(pointer);
}

Pointer WindowFrontend::PointerAt(Point dot) const {
  const ScreenLayout& layout = painter_.layout();
  if (!state_.picture.graphics_shown()) return {.on_text = layout.CellAt(dot)};

  const Point pixel = layout.PixelAt(dot);
  if (IsInView(pixel)) return {.in_view = state_.picture.view().ToPlace(pixel)};
  return {.on_item = MenuRowAt(pixel)};
}

std::unique_ptr<Frontend> OpenWindow(KernelState& state) {
  std::unique_ptr<DesktopWindow> window = DesktopWindow::Open();
  if (!window) return nullptr;
  return std::make_unique<WindowFrontend>(state, std::move(window));
}

}  // namespace etchwork::host
