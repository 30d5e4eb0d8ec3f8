// What a program is started with. Routines take the members they need, not the bundle.
#pragma once

#include "kernel/resident_kernel.h"
#include "platform/clock.h"
#include "platform/extended_memory.h"
#include "platform/file_system.h"
#include "platform/keyboard.h"
#include "platform/programs.h"
#include "platform/speaker.h"
#include "platform/text_screen.h"

namespace etchwork {

struct Machine {
  FileSystem& files;
  TextScreen& screen;
  Keyboard& keyboard;
  Speaker& speaker;
  Clock& clock;
  ExtendedMemory& extended_memory;
  Programs& programs;
  ResidentKernel& resident_kernel;
};

}  // namespace etchwork
