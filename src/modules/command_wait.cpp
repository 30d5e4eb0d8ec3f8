/*
 * Runs the wait in front of a command. BeginCommandWait starts the menu input, AwaitPickedItem
 * polls until an event ends the wait and acknowledges it, and AwaitCommand repeats both until that
 * event has an item.
 */
#include "modules/command_wait.h"

#include "modules/layout_module.h"

namespace etchwork {
namespace {

void SwitchOnAltKey(Frame& frame) {
  if (const auto module = ModuleSwitch(frame)) frame.ChainProgram(*module);
}

void Acknowledge(Frame& frame, const CommandWait& wait) {
  if (wait.drops_key) frame.kernel.set_function_key(kNoFunctionKey);
  if (wait.tone && !wait.sounds_last) frame.speaker.Tone(*wait.tone);
  if (wait.clears_message) frame.dialogue.ClearMessage();
  if (wait.tone && wait.sounds_last) frame.speaker.Tone(*wait.tone);
}

}  // namespace

Event AwaitCommand(Frame& frame, const CommandWait& wait, const CommandPoll& poll) {
  for (;;) {
    BeginCommandWait(frame, wait);
    const Event event = AwaitPickedItem(frame, wait, poll);
    // Item 0 gets this far only with kAcknowledged; the start steps are then run again.
    if (event.item != 0) return event;
  }
}

void BeginCommandWait(Frame& frame, const CommandWait& wait) {
  Kernel& kernel = frame.kernel;
  // This has to come ahead of StartMenuInput, so it stands outside the switch, whose case for it
  // only clears the key.
  if (wait.start == WaitStart::kOverlayBeforeInput) kernel.Redraw(Pen::kOverlay);
  kernel.StartMenuInput();
  switch (wait.start) {
    case WaitStart::kInputOnly:
      break;
    case WaitStart::kClearKey:
      kernel.set_function_key(kNoFunctionKey);
      break;
    case WaitStart::kClearKeyThenOverlay:
      kernel.set_function_key(kNoFunctionKey);
      kernel.Redraw(Pen::kOverlay);
      break;
    case WaitStart::kOverlayThenClearKey:
      kernel.Redraw(Pen::kOverlay);
      kernel.set_function_key(kNoFunctionKey);
      break;
    case WaitStart::kOverlayBeforeInput:
      kernel.set_function_key(kNoFunctionKey);
      break;
  }
}

Event AwaitPickedItem(Frame& frame, const CommandWait& wait, const CommandPoll& poll) {
  const bool takes_empty = wait.empty_event == EmptyEvent::kAcknowledged;
  Event event;
  do {
    event = poll();
    // Looked at after every poll, ready or not, so that an Alt key needs no pick to take effect.
    if (wait.switches_modules) SwitchOnAltKey(frame);
  } while (!event.ready || (event.item == 0 && !takes_empty));

  Acknowledge(frame, wait);
  return event;
}

}  // namespace etchwork
