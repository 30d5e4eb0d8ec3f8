// Dragging a component by one of its pins.

#include "editing/components/commands.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::editing::components {
namespace {

// Values of ParamPointDisplaySet.
constexpr int kPointsHeld = 16;
constexpr int kPointsAtRest = kPointKindBits;

constexpr int kDegreesInQuarterTurn = 90;

// What is drawn along with the cursor.
struct Escort {
  // F4, F5 and F6 each switch one of these on, and F7 switches all three off.
  bool component = true;
  bool traces = false;
  bool connections = true;
};

// While it is lifted, the component and its connections are left out of the scene.
class Drag {
 public:
  // Lifts the component at once. Nothing but Release sets it down again, so each Drag must end
  // with that call, after PutBack if the move is given up.
  Drag(ComponentEditor& editor, PinId held);

  void MoveTo(Point cursor);
  void Draw();
  void ServeKey(FunctionKey key);
  void PutBack() { Apply(home_); }
  void Release();

 private:
  void Apply(const Placement& placement);
  void ShowOrientation();

  Kernel& kernel_;
  Speaker& speaker_;
  ComponentId component_;
  // Where the component was when the drag began; PutBack returns to it.
  Placement home_;
  Placement placement_;
  Point grip_;  // The held pin, in the symbol.
  Escort escort_;
};

Drag::Drag(ComponentEditor& editor, PinId held)
    : kernel_(editor.kernel),
      speaker_(editor.frame.speaker),
      component_(held.component),
      home_(*kernel_.GetComponentPlacement(component_)),
      placement_(home_) {
  // Kept in the symbol's own frame, so the same value serves for each later origin, rotation and
  // mirroring.
  if (const auto pin = kernel_.GetComponentPin(held)) grip_ = home_.Unplace(pin->at);

  kernel_.SetComponentFlags(component_, ClearBits(kComponentShown));
  kernel_.SetParameter(kParamPointDisplaySet, kPointsHeld);
  kernel_.SelectPointsOn(component_);
  // Old marks are cleared first, because from here on kNetEdited stands for the nets of this
  // component: Draw shows them by that mark and Release finds them by it.
  kernel_.SetAllNetFlags(ClearBits(kNetEdited));
  for (const PadRecord& pin : kernel_.ComponentPins(component_)) {
    if (const auto node = kernel_.FindPadNet({component_, pin.number})) {
      // Trades the shown flag for the mark, which takes the net's connections out of the scene;
      // Release trades it back.
      kernel_.SetNetFlags(node->net, {kNetEdited, kNetEdited | kNetShown});
    }
  }
  ShowOrientation();
}

// Puts the held pin under the cursor. If the pin lies (100, 50) from the origin in the present
// orientation and the cursor is at (1000, 800), the origin becomes (900, 750). An unchanged
// placement is not sent to the kernel again.
void Drag::MoveTo(Point cursor) {
  Placement moved = placement_;
  moved.origin = cursor - moved.PlaceVector(grip_);
  if (moved != placement_) Apply(moved);
}

void Drag::Draw() {
  if (escort_.component) kernel_.RedrawComponent(component_);
  if (escort_.traces) kernel_.DrawMatchingTraces(WithBits(kTraceSelected));
  if (escort_.connections) kernel_.DrawConnectionSet(kNetEdited);
}

void Drag::ServeKey(FunctionKey key) {
  if (key == kF4) escort_.component = true;
  if (key == kF5) escort_.traces = true;
  if (key == kF6) escort_.connections = true;
  if (key == kF7) escort_ = {false, false, false};
  if (key != kF8 && key != kF9) return;

  // It turns about the held pin, which stays under the cursor.
  Placement turned = placement_;
  if (key == kF8) turned.mirrored = !turned.mirrored;
  // Rotation counts quarter turns, so the remainder takes it from 270 degrees back to 0.
  if (key == kF9) turned.rotation = (turned.rotation + 1) % (kFullTurn / kQuarterTurn);
  // The pin's old place minus its vector in the new orientation. With the origin at (1000, 1000)
  // and a vector of (100, 0) that turns into (0, 100), the pin stays at (1100, 1000) and the
  // origin goes to (1100, 900).
  turned.origin = placement_.Place(grip_) - turned.PlaceVector(grip_);
  Apply(turned);
  speaker_.Tone(kWarningTone);
  ShowOrientation();
}

void Drag::Release() {
  kernel_.SetComponentFlags(component_, SetBits(kComponentShown));
  kernel_.SetParameter(kParamPointDisplaySet, kPointsAtRest);
  kernel_.SetAllPointFlags(ClearBits(kPointSelected));
  kernel_.SetAllTraceFlags(ClearBits(kTraceSelected));
  for (const Net& net : kernel_.Nets(WithBits(kNetEdited))) {
    kernel_.SetNetFlags(net.id, {kNetShown, kNetEdited});
  }
}

// Writes to the kernel at once, so the board already holds the new placement during the drag and a
// refusal has to be undone with PutBack.
void Drag::Apply(const Placement& placement) {
  placement_ = placement;
  kernel_.SetComponentOrientation(component_, placement);
  kernel_.MoveComponent(component_, placement.origin);
}

void Drag::ShowOrientation() {
  kernel_.ShowStatusText("ROTATION =" + NumberText(placement_.rotation * kDegreesInQuarterTurn) +
                         " MIRROR = " + (placement_.mirrored ? "ON" : "OFF"));
}

// The lock is tested here and not in DragComponent, which PlaceOne calls directly for a component
// it has just made. For a locked one the component line, with its tone, is the only response.
void DragUnlessLocked(ComponentEditor& editor, const Component& component, PinId held) {
  if ((component.flags & kComponentLocked) == 0) DragComponent(editor, held);
}

}  // namespace

void DragComponent(ComponentEditor& editor, PinId held) {
  Drag drag(editor, held);
  const auto follow = [&](Point cursor) {
    drag.MoveTo(cursor);
    drag.Draw();
  };
  const Wait wait{.menu = kMoveMenu, .follow = follow, .on_grid = true};

  Input input = editor.Await(wait);
  // A function key ends Await without a click or refusal; it is served here and the wait starts
  // anew.
  for (; !input.ready && !input.cancelled; input = editor.Await(wait)) {
    drag.ServeKey(input.key);
    drag.Draw();  // A turned part shows at once, before the mouse moves again.
  }

  if (input.cancelled) {
    drag.PutBack();
    editor.dialogue.CancelCommand();
  } else {
    // Await skips `follow` on the poll that brings the click, so the last step to the clicked
    // point is made here.
    drag.MoveTo(input.at);
  }
  drag.Release();
}

void MovePickedComponent(ComponentEditor& editor, Point cursor) {
  if (const auto pick = editor.PickAt(cursor)) DragUnlessLocked(editor, pick->component, pick->pin);
}

// The head of the answer names the component and the tail the pin to hold; without a tail it is
// pin 1.
void MoveNamedComponent(ComponentEditor& editor) {
  editor.frame.speaker.Tone(kWarningTone);
  const Answer answer = editor.dialogue.PromptLine("COMP NAME -");
  const std::string name = NameIn(answer);
  if (name.empty()) return editor.dialogue.CancelCommand();

  const auto component = editor.kernel.FindComponent(name);
  if (!component) return editor.dialogue.AlertMessage(answer.AnswerName() + " UNDF.");

  const PinId pin{component->id, answer.HasTail() ? Truncate(TextValue(answer.Tail())) : 1};
  // The range is tested first, so a number too large for a word never reaches the pin lookup.
  if (!FitsWord(pin.number) || !editor.kernel.GetComponentPin(pin)) {
    return editor.dialogue.AlertMessage(answer.AnswerName() + "," + NumberText(pin.number) +
                                        " UNDF.");
  }

  // The drag ends on a click, so it starts only when the button is up.
  editor.kernel.WaitButtonUp();
  editor.ShowComponentLine(pin);
  DragUnlessLocked(editor, *component, pin);
}

}  // namespace etchwork::editing::components
