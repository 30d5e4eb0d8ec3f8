// Everything that the resident kernel keeps while programs come and go.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "host/board/database.h"
#include "host/board/slot_store.h"
#include "host/board/spanning_tree.h"
#include "host/board/width_tally.h"
#include "host/drivers/loaded_modules.h"
#include "host/screen/display_tables.h"
#include "host/screen/drawing_state.h"
#include "host/screen/field_help.h"
#include "host/screen/hot_fields.h"
#include "host/screen/input_queue.h"
#include "host/screen/layer_table.h"
#include "host/screen/menus.h"
#include "host/screen/parameter_store.h"
#include "host/screen/picture.h"
#include "host/services/registers.h"
#include "host/services/symbol_registers.h"
#include "host/services/system_strings.h"
#include "platform/drives.h"
#include "platform/file_system.h"
#include "platform/text_screen.h"

namespace etchwork::host {

// Some stores refer to others, so it is never copied or moved.
struct KernelState {
  KernelState(FileSystem& files, TextScreen& text_screen)
      : files(files), text_screen(text_screen) {}
  KernelState(Drives& drives, TextScreen& text_screen)
      : files(drives), text_screen(text_screen), ports(&drives.ports()) {}

  FileSystem& files;
  TextScreen& text_screen;
  Ports* ports = nullptr;  // Only drives have them.

  // What programs and kernel pass each other.
  Registers registers;
  SymbolRegisters symbol_registers;
  ParameterStore parameters;
  SystemStrings system_strings;
  SlotStore slots;
  SlotStore work_lists;
  std::deque<std::string> found_files;  // What the running search has still to give.

  // The board.
  Database database;
  WidthTally width_tally;
  SpanningTree net_tree;  // What the steps through the tree net have worked out so far.
  std::optional<std::string> saved_board;  // Its file as last read or written.
  // Grows with every call and every step of the host that may change the board, its slots or
  // `saved_board`, so that whoever compares them can tell when there is no need.
  std::uint64_t board_changes = 0;

  // What the user works with.
  LayerTable layers = LayersAtStart();
  Menus menus{parameters, layers};
  HotFields hot_fields;
  FieldHelp field_help;  // Of the running program's fields.
  InputQueue input{parameters};

  // The picture and its outputs.
  Picture picture;
  DisplayTables tables;
  DrawingState drawing;
  LoadedModules modules;
};

}  // namespace etchwork::host
