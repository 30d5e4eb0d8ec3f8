/*
 * Plays a script to the program through the input queue. Feed parses the text into lines_, and
 * Wait does the rest: it releases one gesture and returns, or begins lines until one has planned
 * gestures. A Begin either queues gestures, notes an interrupt or checks something at once. Fail
 * writes the report and empties the queues, so the loop in Wait then finds the script over.
 */
#include "host/frontends/script/script_frontend.h"

#include <utility>

#include "host/frontends/script/menu_route.h"
#include "host/screen/words.h"
#include "host/services/screen_capture.h"
#include "platform/text.h"

namespace etchwork::host::script {
namespace {

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

std::string NameOf(MenuItem item) {
  return "item " + std::to_string(item.item) + " of menu " + std::to_string(item.menu);
}

const char* Awaited(Waiting waiting) {
  switch (waiting) {
    case Waiting::kForEvent:
      return "a menu item or a click in the view";
    case Waiting::kForViewClick:
      return "a click in the view";
    case Waiting::kForHotField:
      return "a hot field";
    case Waiting::kForKey:
      break;
  }
  return "a key";
}

bool CanTake(Waiting waiting, Waiting needed) {
  // This works one way only: a menu pick is refused while the program waits for just a click in
  // the view.
  return waiting == needed || (waiting == Waiting::kForEvent && needed == Waiting::kForViewClick);
}

std::vector<HotField> EnabledFields(const HotFields& fields,
                                    const std::function<bool(const HotField&)>& wanted) {
  std::vector<HotField> found;
  for (const HotFields::Field& field : fields.fields()) {
    if (field.enabled && wanted(field)) found.push_back(field);
  }
  return found;
}

}  // namespace

ScriptFrontend::ScriptFrontend(KernelState& state) : state_(state) {
  state_.input.Attach(this);
  state_.text_screen.Watch([this](int row) {
    sightings_.NoteRow(state_.text_screen.TextAt({row, 1}, TextScreen::kColumns));
  });
}

ScriptFrontend::~ScriptFrontend() {
  // The watcher holds `this`, so it must be gone before the object is.
  state_.text_screen.Watch({});
  state_.input.Attach(nullptr);
}

void ScriptFrontend::Feed(std::string_view name, std::string_view utf8_text) {
  name_ = name;
  failure_.reset();
  line_number_ = 0;
  for (const std::string_view line : SplitLines(utf8_text)) {
    ++line_number_;
    auto action = ParseAction(line);
    if (!action) continue;
    // Fail, called by this Begin, also clears the lines queued so far, so none of them runs.
    if (const auto* mistaken = std::get_if<Mistaken>(&*action)) return Begin(*mistaken);
    lines_.push_back({line_number_, std::move(*action)});
  }
}

void ScriptFrontend::NoteHostEnded() {
  if (gestures_.empty() && lines_.empty()) return;
  // With gestures left, line_number_ is already that of their action. Otherwise the first line not
  // yet begun gets the blame.
  if (gestures_.empty()) line_number_ = lines_.front().number;
  Fail("the suite has ended");
}

void ScriptFrontend::Wait(Waiting waiting) {
  waiting_ = waiting;
  // The program waits again while the countdown still runs, so the key can no longer interrupt
  // that work.
  if (interrupt_) Fail("the work was over before the interrupting key was due");

  while (true) {
    // Gestures go before lines, so an action is played out before the next one begins. If Release
    // fails, everything is cleared and the loop goes on to the end of the script.
    if (!gestures_.empty()) {
      // Taken out of the queue first, because Fail may clear the queue during Release, and because
      // Release tells the last gesture by the queue being empty.
      const Gesture gesture = std::move(gestures_.front());
      gestures_.pop_front();
      if (Release(gesture)) return;
    } else if (!lines_.empty()) {
      BeginNextLine();
    } else if (next_interrupt_) {
      Fail("no action follows that could start the work");
    } else if (when_over_) {
      // The loop turns again after the handler returns, to take up the script that it has fed.
      when_over_();
    } else {
      EndHost();
    }
  }
}

void ScriptFrontend::Attend(Occasion occasion) {
  if (!interrupt_) return;

  // A keyboard test counts for whichever key is due, other occasions only while that key is
  // trapped. With `interrupt F10 200`, 199 counted occasions just ask for attention again and the
  // 200th pushes the key.
  const bool counts =
      occasion == Occasion::kKeyboardTest || state_.input.IsTrapped(interrupt_->key);
  if (counts && --interrupt_->countdown == 0) {
    state_.input.Push(interrupt_->key);
    interrupt_.reset();
  } else {
    state_.input.RequestAttention();
  }
}

void ScriptFrontend::BeginNextLine() {
  // Moved out of lines_ before the visit, since Begin holds a reference to the action while Fail
  // may clear lines_.
  const Line line = std::move(lines_.front());
  lines_.pop_front();
  line_number_ = line.number;
  std::visit([this](const auto& action) { Begin(action); }, line.action);
  // Only a line that acts forgets the sightings, so several expect lines in a row look at the same
  // ones. What appears between the gestures of one action is kept.
  if (!gestures_.empty()) sightings_.Clear();
}

void ScriptFrontend::Begin(const PickItem& pick) {
  PlanPick(NameOf(pick.item), [&](MenuItem item) { return item == pick.item; });
}

void ScriptFrontend::Begin(const PickCaption& pick) {
  const Menus& menus = state_.menus;
  PlanPick("an item " + Quoted(pick.caption), [&](MenuItem item) {
    // Labels are skipped even when their caption matches. Find cannot give null here, as
    // ShortestRoutes asks only about items that exist.
    return menus.set().Find(item)->kind != ItemKind::kLabel &&
           Trimmed(menus.Caption(item)) == Trimmed(pick.caption);
  });
}

// The pointer leaves the column after each pick, or a help text would cover the status line.
void ScriptFrontend::PlanPick(const std::string& name,
                              const std::function<bool(MenuItem)>& wanted) {
  if (!Admits(Waiting::kForEvent)) return;

  const std::vector<MenuRoute> routes = ShortestRoutes(state_.menus, wanted);
  if (routes.empty()) return Fail("no way leads from the current menu to " + name);
  if (routes.size() > 1) {
    return Fail("this could be " + NameOf(routes[0].back()) + " or " + NameOf(routes[1].back()));
  }
  // Each pick is a gesture of its own, because the next menu is open only when the program waits
  // again. Release checks in_menu at that time.
  for (const MenuItem item : routes.front()) {
    gestures_.push_back({.actions = {Pointer{.on_item = item.item}, Button::kLeft, Pointer{}},
                         .needs = Waiting::kForEvent,
                         .in_menu = item.menu});
  }
}

void ScriptFrontend::Begin(const Move& move) {
  // Without `needs`, the move is given to whatever wait comes next.
  gestures_.push_back({{Pointer{.in_view = move.to}}});
}

// The pointer and the button go to two separate waits, so the program can follow the move before
// it gets the click.
void ScriptFrontend::Begin(const Click& click) {
  const Pointer pointer{.in_view = click.at};
  gestures_.push_back({{pointer}, Waiting::kForViewClick});
  gestures_.push_back({{Button::kLeft}, Waiting::kForViewClick});
}

void ScriptFrontend::Begin(const RightClick&) {
  gestures_.push_back({{Button::kRight}, Waiting::kForEvent});
}

void ScriptFrontend::Begin(const Press& press) { gestures_.push_back({{press.key}}); }

void ScriptFrontend::Begin(const Type& type) {
  // Each character takes a wait of its own: "AB" makes three gestures, A, B and Enter, and an
  // empty text just Enter.
  for (const char character : type.text + kEnter) Begin(Press{KeyOf(character)});
}

void ScriptFrontend::Begin(const PickField& pick) {
  PlanFieldPick(std::to_string(pick.id),
                [&](const HotField& field) { return field.id == pick.id; });
}

// A field that shows just the text goes before those that show more.
void ScriptFrontend::Begin(const PickFieldText& pick) {
  const auto shown = [&](const HotField& field) {
    return state_.text_screen.TextAt(field.at, field.length);
  };
  const auto shows_just_that = [&](const HotField& field) {
    return Trimmed(shown(field)) == Trimmed(pick.text);
  };
  // With fields showing DEMO and DEMO2, the text DEMO picks the first instead of failing as
  // ambiguous. If only DEMO2 is there, the search for a part finds it.
  const bool exact = !EnabledFields(state_.hot_fields, shows_just_that).empty();
  PlanFieldPick(Quoted(pick.text), [&](const HotField& field) {
    return exact ? shows_just_that(field) : shown(field).find(pick.text) != std::string::npos;
  });
}

void ScriptFrontend::PlanFieldPick(const std::string& name,
                                   const std::function<bool(const HotField&)>& wanted) {
  if (!Admits(Waiting::kForHotField)) return;

  const std::vector<HotField> fields = EnabledFields(state_.hot_fields, wanted);
  if (fields.empty()) return Fail("there is no enabled field " + name);
  if (fields.size() > 1) return Fail("more than one field shows " + name);
  // Needs no `needs`: the wait has just been checked, and the same call of Wait releases this
  // gesture.
  gestures_.push_back({{Pointer{.on_text = fields.front().at}, Button::kLeft}});
}

// Only noted here. Release starts the countdown with the next action that has gestures, and
// another interrupt line before that replaces this one.
void ScriptFrontend::Begin(const Interrupt& interrupt) { next_interrupt_ = interrupt; }

void ScriptFrontend::Begin(const ExpectText& expect) {
  // A text that has come and gone since the last action also meets the expectation.
  if (!IsOnScreen(state_, expect.text) && !sightings_.Include(expect.text)) {
    Fail("expected " + Quoted(expect.text));
  }
}

void ScriptFrontend::Begin(const ExpectProgram& expect) {
  if (program_ != expect.name) Fail("expected the program " + expect.name);
}

void ScriptFrontend::Begin(const Screenshot& screenshot) {
  // The path is still in UTF-8, while Fail expects code page 437.
  if (!WriteScreenshot(state_, screenshot.path)) Fail("cannot write " + FromUtf8(screenshot.path));
}

void ScriptFrontend::Begin(const Mistaken& mistaken) { Fail(mistaken.reason); }

// On false the script has already failed and its queues are empty, so callers just return.
bool ScriptFrontend::Admits(Waiting needed) {
  if (CanTake(waiting_, needed)) return true;
  Fail(std::string("the program waits for ") + Awaited(waiting_));
  return false;
}

bool ScriptFrontend::Release(const Gesture& gesture) {
  if (gesture.needs && !Admits(*gesture.needs)) return false;
  // The program may have changed the menu since the route was planned, and the item number would
  // then pick something else.
  if (gesture.in_menu && gesture.in_menu != state_.menus.current()) {
    Fail("the program has left menu " + std::to_string(*gesture.in_menu));
    return false;
  }

  for (const Action& action : gesture.actions) state_.input.Push(action);
  // Starts with the last gesture of the action: for a typed text that is the Enter, so earlier
  // keys do not use up the count.
  if (gestures_.empty() && next_interrupt_) {
    interrupt_ = std::exchange(next_interrupt_, std::nullopt);
    state_.input.RequestAttention();
  }
  return true;
}

// Takes the reason in code page 437. The report is put together before anything is cleared, and
// leaves out the screen while no program is known.
void ScriptFrontend::Fail(const std::string& reason) {
  std::string report = name_ + ':' + std::to_string(line_number_) + ": " + ToUtf8(reason) + '\n';
  if (!program_.empty()) report += "program: " + program_ + '\n' + ScreenText(state_);
  for (const std::string& line : sightings_.last_lines()) {
    report += "shown since the last action: " + ToUtf8(line) + '\n';
  }
  failure_ = std::move(report);

  // Ends the script without leaving Wait. Resetting interrupt_ too makes later calls of Attend do
  // nothing.
  lines_.clear();
  gestures_.clear();
  next_interrupt_.reset();
  interrupt_.reset();
}

}  // namespace etchwork::host::script
