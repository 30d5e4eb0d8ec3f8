// The front end without a window: a script stands in for the user's hands and eyes. Its actions are
// released only when the program waits, one click or key each time, so every run is the same.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/frontends/script/screen_text.h"
#include "host/frontends/script/script_action.h"
#include "host/screen/frontend.h"
#include "host/services/kernel_state.h"

namespace etchwork::host::script {

class ScriptFrontend final : public Frontend {
 public:
  // Attaches itself to the state's input queue and text screen for as long as it lives.
  explicit ScriptFrontend(KernelState& state);
  ScriptFrontend(const ScriptFrontend&) = delete;
  ScriptFrontend& operator=(const ScriptFrontend&) = delete;
  ~ScriptFrontend() override;

  // Takes the actions of a script and forgets an earlier failure. `name` is for the report. A line
  // that is no action fails the script before any of it has run.
  void Feed(std::string_view name, std::string_view utf8_text);

  // Called when the program waits and the script is over, done or failed. It feeds another and
  // returns, or ends the host. Without one the host ends.
  void WhenOver(std::function<void()> handler) { when_over_ = std::move(handler); }

  // The loader tells which program is in control, and when the host has ended: any action that is
  // left then fails.
  void NoteProgram(std::string_view name) { program_ = name; }
  void NoteHostEnded();

  // "NAME:LINE: reason", the program in control and the screen as text; in UTF-8.
  const std::optional<std::string>& failure() const { return failure_; }
  const std::vector<Sound>& tones() const { return tones_; }
  Waiting waiting() const { return waiting_; }  // What the program waited for last.

  void Wait(Waiting waiting) override;
  void Attend(Occasion occasion) override;
  void Pause(int /*milliseconds*/) override {}
  void Tone(Sound sound) override { tones_.push_back(sound); }
  void NoteLine(std::string_view text) override { sightings_.NoteLine(text); }

 private:
  struct Line {
    int number = 0;
    ScriptAction action;
  };

  // What one wait is given.
  struct Gesture {
    std::vector<Action> actions;
    std::optional<Waiting> needs;  // kForViewClick is also met by kForEvent.
    std::optional<int> in_menu;
  };

  // Each plans the gestures of an action, checks an expectation, or fails.
  void Begin(const PickItem& pick);
  void Begin(const PickCaption& pick);
  void Begin(const Move& move);
  void Begin(const Click& click);
  void Begin(const RightClick& click);
  void Begin(const Press& press);
  void Begin(const Type& type);
  void Begin(const PickField& pick);
  void Begin(const PickFieldText& pick);
  void Begin(const Interrupt& interrupt);
  void Begin(const ExpectText& expect);
  void Begin(const ExpectProgram& expect);
  void Begin(const Screenshot& screenshot);
  void Begin(const Mistaken& mistaken);

  void BeginNextLine();
  void PlanPick(const std::string& name, const std::function<bool(MenuItem)>& wanted);
  void PlanFieldPick(const std::string& name, const std::function<bool(const HotField&)>& wanted);
  bool Admits(Waiting needed);
  bool Release(const Gesture& gesture);
  void Fail(const std::string& reason);

  KernelState& state_;
  std::string name_;
  std::deque<Line> lines_;
  int line_number_ = 0;  // Of the action under way.
  std::deque<Gesture> gestures_;
  Waiting waiting_ = Waiting::kForEvent;

  std::optional<Interrupt> next_interrupt_;  // It waits for the action that starts the work.
  std::optional<Interrupt> interrupt_;       // It counts down.

  std::string program_;
  Sightings sightings_;
  std::vector<Sound> tones_;
  std::optional<std::string> failure_;
  std::function<void()> when_over_;
};

}  // namespace etchwork::host::script
