/*
 * Moves, copies, repeats and deletes the pads inside a box the user selects. A command asks for
 * its box first and returns at once if none comes back; otherwise it takes the pads found there
 * one by one and closes with Finish. The commands that place pads share one transformation, which
 * works on a copy of the pad's record and yields nothing when the pad would land outside the board
 * area.
 */
#include "library/blocks/pad_blocks.h"

#include "library/blocks/box_contents.h"
#include "library/blocks/box_selection.h"
#include "library/symbol_core/adding.h"

namespace etchwork::library::gosten {
namespace {

// Beeps when the pad would leave the usable area. Where only a schematic entry's name would, that
// goes to `stray_name`.
std::optional<PadRecord> Transformed(BlockEditor& editor, PadRecord pad,
                                     const BlockTransform& transform, Point stray_name) {
  pad.at = transform.Of(pad.at);
  if (!kBoardArea.Contains(pad.at)) {
    editor.Beep();
    return std::nullopt;
  }

  // On the schematic side the pad's sizes carry its entry name's place and rotation, so both are
  // transformed and packed back. Rotation counts quarter turns: 3 plus 1 gives 4 % 4 = 0.
  if (editor.schematic) {
    EntryName name{transform.Of(pad.Name().at),
                   (pad.Name().rotation + transform.quarter_turns) % 4};
    if (!kBoardArea.Contains(name.at)) name.at = stray_name;
    pad.sizes = name.AsSizes();
  }
  return pad;
}

std::optional<PadRecord> Relocated(BlockEditor& editor, const PadRecord& pad,
                                   const BlockTransform& transform) {
  // A name that would stray is put on the pad's own new place.
  return Transformed(editor, pad, transform, transform.Of(pad.at));
}

}  // namespace

void MovePads(BlockEditor& editor, const Event& command) {
  const auto block = SelectRelocation(editor, command);
  if (!block) return;
  for (const PadRecord& pad : PadsInBox(editor, block->box)) {
    if (const auto moved = Relocated(editor, pad, block->transform)) {
      WritePadPosition(editor, *moved);
    }
  }
  editor.Finish();
}

void CopyPads(BlockEditor& editor, const Event& command) {
  const auto block = SelectRelocation(editor, command);
  if (!block) return;
  for (const PadRecord& pad : PadsInBox(editor, block->box)) {
    const auto copy = Relocated(editor, pad, block->transform);
    // A pad outside the area is skipped, but a failed AddPad ends the command.
    if (copy && !AddPad(editor, *copy)) return;
  }
  editor.Finish();
}

void RepeatPads(BlockEditor& editor, const Event& command) {
  const auto array = SelectArray(editor, command);
  if (!array) return;
  for (const PadRecord& pad : PadsInBox(editor, array->box)) {
    for (int steps = 1; steps <= array->copies; ++steps) {
      const auto copy = Transformed(editor, pad, {.offset = array->step * steps}, pad.Name().at);
      // The copies run on in a straight line from the original, so the first one outside ends the
      // row with a single beep.
      if (!copy) break;
      if (!AddPad(editor, *copy)) return;
    }
  }
  editor.Finish();
}

void DeletePads(BlockEditor& editor, const Event& command) {
  const auto block = SelectDeletion(editor, command);
  if (!block) return;
  for (const PadRecord& pad : PadsInBox(editor, block->box)) {
    // The count is asked before each deletion, so that a box around all the pads still leaves one.
    if (editor.PadCount() > 1) editor.kernel.DeleteSymbolPad(editor.symbol, pad.number);
  }
  editor.kernel.SelectMenuItem({command.menu, 0});
  editor.Finish();
}

}  // namespace etchwork::library::gosten
