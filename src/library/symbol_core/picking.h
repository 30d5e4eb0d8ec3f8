// Finding the element or the pad that the user means, and making control points of them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "library/symbol_core/element_geometry.h"
#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library {

struct ElementSearch {
  int selector = kAllElements;
  std::function<bool(const SymbolElement&)> wanted;  // Others are passed over.

  // For picking in a component: the element then comes as it lies on the board.
  std::optional<SymbolId> symbol;
  std::optional<Placement> placement;
};

ElementSearch OfKind(ElementKind kind);

// While the editor's `confirm_next_pick` is set, each element is offered until one is taken.
std::optional<SymbolElement> PickElement(SymbolEditor& editor, Point cursor,
                                         const ElementSearch& search = {});

// The same, followed by CheckEditMode.
std::optional<SymbolElement> PickElementOfMode(SymbolEditor& editor, Point cursor,
                                               const ElementSearch& search = {});

// Shows its number.
std::optional<PadRecord> PickPad(SymbolEditor& editor, Point cursor);
std::string EntryTitle(int pad);

// A place outside the usable area is refused with the range message.
void AddControlPoint(SymbolEditor& editor, Point at);
void AddControlPointAtEnd(SymbolEditor& editor, Point cursor);
void AddControlPointAtCentre(SymbolEditor& editor, Point cursor);
void AddControlPointAtPad(SymbolEditor& editor, Point cursor);
void AddTypedControlPoint(SymbolEditor& editor);

// Serves F2 (end), F3 (centre), F4 (pad), F5 (typed) and F7 (choose at the next pick).
bool ServeControlPointKey(SymbolEditor& editor, FunctionKey key);

// An event of the menu that chooses the read-out's reference point.
void SetDistanceReference(SymbolEditor& editor, const Event& event);

// "Connected to PAD #" or "Free connection #", with the number.
std::string ConnectionTitle(int link);

// Lights up all that is connected to the element under the cursor, until the next click.
void ShowConnection(SymbolEditor& editor, Point cursor);

}  // namespace etchwork::library
