// What a click or a key means to the program that polls: on the graphics screen, on the text
// screen.
#pragma once

#include "host/screen/hot_fields.h"
#include "host/screen/input_queue.h"
#include "host/screen/menus.h"
#include "kernel/display.h"

namespace etchwork::host {

struct PolledEvent {
  Event event;
  bool user_acted = false;  // A click or a key was taken, be it reported or not.
};

PolledEvent PollEvent(InputQueue& input, Menus& menus, const PollMode& mode);

HotFieldEvent PollHotField(InputQueue& input, HotFields& fields, const TextScreen& screen);

}  // namespace etchwork::host
