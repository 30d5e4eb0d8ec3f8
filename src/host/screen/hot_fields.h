// The places of the text screen that can be picked. The programs print their labels; the host only
// shows the current one inverted.
#pragma once

#include <vector>

#include "kernel/menus.h"
#include "platform/keyboard.h"

namespace etchwork::host {

class HotFields {
 public:
  struct Field : HotField {
    bool enabled = true;

    bool Covers(TextPosition cell) const {
      return cell.row == at.row && cell.column >= at.column && cell.column < at.column + length;
    }
  };

  // Enabled, in place of one with the same id.
  void Define(const HotField& field);
  void Clear();

  // False when there is no such field.
  bool Enable(int id, bool enabled);
  bool MakeCurrent(int id);

  // The first enabled field stands in for a current one that is missing or disabled.
  const Field* Current() const;

  // Makes the enabled field at the cell current; false when there is none.
  bool PointAt(TextPosition cell);

  // Goes to the nearest enabled field that way. Other keys than the arrows do nothing.
  void Step(Key arrow);

  const std::vector<Field>& fields() const { return fields_; }  // In the order of definition.

 private:
  std::vector<Field> fields_;
  std::optional<int> current_;
};

}  // namespace etchwork::host
