/*
 * Turns a click into an element, a pad or a control point of the symbol being edited. Element
 * picks go through PickElement, which walks the candidates by rising index and applies the hit
 * test, the caller's filter and, on request, a question to the user. The control point commands
 * get a place from such a pick, from a pad or from typed offsets, and all end in AddControlPoint,
 * where the range is checked before anything is stored. ShowConnection borrows the marked flag for
 * its display and clears it again at the end.
 */
#include "library/symbol_core/picking.h"

#include "library/symbol_core/pointing.h"
#include "platform/number_text.h"

namespace etchwork::library {
namespace {

// The items of the reference menu.
constexpr int kCursorItem = 6;
constexpr int kFirstPointItem = 5;
constexpr int kSecondPointItem = 4;

struct PickingKey {
  FunctionKey key;
  std::string_view request;
  void (*add)(SymbolEditor&, Point);
};

constexpr PickingKey kPickingKeys[] = {
    {kF2, "Select End of Primitive", AddControlPointAtEnd},
    {kF3, "Select Center of Primitive", AddControlPointAtCentre},
    {kF4, "Select Pad/Entry", AddControlPointAtPad},
};

// The candidate is drawn again at each poll without a click, so it stays lit while the view is
// zoomed. WaitForClick gives nothing after F10, which counts as a skip; where the click falls does
// not matter.
bool ConfirmPick(SymbolEditor& editor, const ElementSearch& search, int index) {
  editor.dialogue.ShowMessage("HIT - select   F10 - skip");
  const auto click = WaitForClick(editor, [&] {
    editor.kernel.DrawSymbolElement(search.symbol.value_or(editor.symbol), index, kAllElements,
                                    search.placement.value_or(Placement{}));
  });
  editor.dialogue.ClearMessage();
  return click.has_value();
}

std::optional<SymbolElement> NextCandidate(SymbolEditor& editor, const ElementSearch& search,
                                           const PickWindow& window, int start) {
  const SymbolId symbol = search.symbol.value_or(editor.symbol);
  if (search.placement) {
    return editor.kernel.PickPlacedElement(symbol, start, *search.placement, search.selector,
                                           window);
  }
  return editor.kernel.PickUnplacedElement(symbol, start, search.selector, window);
}

}  // namespace

ElementSearch OfKind(ElementKind kind) {
  return {.wanted = [kind](const SymbolElement& element) { return element.kind == kind; }};
}

std::optional<SymbolElement> PickElement(SymbolEditor& editor, Point cursor,
                                         const ElementSearch& search) {
  const int tolerance = editor.view.Tolerance();
  const PickWindow window = editor.view.WindowAt(cursor);
  int start = 0;
  while (auto element = NextCandidate(editor, search, window, start)) {
    // Moved on before the tests, so that each `continue` below goes to the next index. Otherwise a
    // rejected element would come back for ever.
    start = element->index + 1;
    if (!IsHit(*element, cursor, {tolerance, editor.thin_rectangle_band})) continue;
    if (search.wanted && !search.wanted(*element)) continue;
    // Asked last, so the user is not bothered with elements that were missed or that the caller
    // does not want.
    if (editor.confirm_next_pick && !ConfirmPick(editor, search, element->index)) continue;
    // A successful pick uses up the request. If every candidate is skipped, the flag stays set and
    // the next pick asks again.
    editor.confirm_next_pick = false;
    return element;
  }
  return std::nullopt;
}

// The mode is checked after the search has ended. An element of the wrong kind therefore gives a
// message and nothing, even if a suitable one lies under the same cursor; a caller that wants to
// pass over elements must say so in `search.wanted`.
std::optional<SymbolElement> PickElementOfMode(SymbolEditor& editor, Point cursor,
                                               const ElementSearch& search) {
  auto element = PickElement(editor, cursor, search);
  if (!element || !editor.CheckEditMode(*element)) return std::nullopt;
  return element;
}

std::string EntryTitle(int pad) { return "ENTRY #" + NumberText(pad); }

std::optional<PadRecord> PickPad(SymbolEditor& editor, Point cursor) {
  const auto hit = editor.kernel.PickSymbolPad(editor.symbol, editor.view.WindowAt(cursor));
  // The hit supplies just the number; the record comes from the symbol. `last_pad` keeps its old
  // value unless both are found.
  const auto pad = hit ? editor.kernel.GetSymbolEntry(editor.symbol, hit->number) : std::nullopt;
  if (pad) {
    editor.last_pad = *pad;
    editor.dialogue.ShowMessage(EntryTitle(pad->number));
  }
  return pad;
}

void AddControlPoint(SymbolEditor& editor, Point at) {
  if (!editor.CheckPointRange(at)) return;
  editor.control_points.Add(at);
  editor.Tick();
}

void AddControlPointAtEnd(SymbolEditor& editor, Point cursor) {
  if (const auto element = PickElement(editor, cursor)) {
    AddControlPoint(editor, PickedEnd(*element, cursor).picked);
  }
}

void AddControlPointAtCentre(SymbolEditor& editor, Point cursor) {
  const auto element = PickElement(editor, cursor);
  // A text has no centre, so picking one adds no point and gives no message.
  if (const auto centre = element ? CentreOf(*element) : std::nullopt) {
    AddControlPoint(editor, *centre);
  }
}

void AddControlPointAtPad(SymbolEditor& editor, Point cursor) {
  if (const auto pad = PickPad(editor, cursor)) AddControlPoint(editor, pad->at);
}

void AddTypedControlPoint(SymbolEditor& editor) {
  // Giving no valid DX also drops the question for DY. The offsets count from the read-out's
  // reference: with that at (100, 200), a DX of 50 and a DY of -20 in board units give (150, 180).
  const auto dx = editor.AskLength("DX");
  const auto dy = dx ? editor.AskLength("DY") : std::nullopt;
  if (dy) AddControlPoint(editor, editor.read_out.reference + Point{*dx, *dy});
}

// The result says whether the key belongs to this group, not whether a point was added: F2
// followed by F10 still gives true, so the caller must not try the key elsewhere.
bool ServeControlPointKey(SymbolEditor& editor, FunctionKey key) {
  for (const PickingKey& picking : kPickingKeys) {
    if (key != picking.key) continue;
    editor.dialogue.ShowMessage(picking.request);
    const auto click = WaitForClick(editor);
    editor.dialogue.ClearMessage();
    if (click) picking.add(editor, *click);
    return true;
  }

  if (key == kF5) AddTypedControlPoint(editor);
  if (key == kF7) {
    editor.confirm_next_pick = true;
    editor.Tick();
  }
  return key == kF5 || key == kF7;
}

void SetDistanceReference(SymbolEditor& editor, const Event& event) {
  const ControlPoints& points = editor.control_points;
  // Any item other than the three named stands for the third control point. If the chosen point is
  // not set, the reference and the read-out stay as they were, but the menu closes all the same.
  const std::optional<Point> reference = event.item == kCursorItem        ? event.at
                                         : event.item == kFirstPointItem  ? points.first
                                         : event.item == kSecondPointItem ? points.second
                                                                          : points.third;
  if (reference) {
    editor.read_out.reference = *reference;
    editor.read_out.Switch(true);
  }
  editor.kernel.CloseMenu();
}

std::string ConnectionTitle(int link) {
  // The sign of a link tells its kind: -3 is pad 3, while 3 is free connection 3.
  return link < 0 ? "Connected to PAD #" + NumberText(-link)
                  : "Free connection #" + NumberText(link);
}

void ShowConnection(SymbolEditor& editor, Point cursor) {
  const auto picked = PickElementOfMode(editor, cursor);
  if (!picked) return;

  Kernel& kernel = editor.kernel;
  const SymbolId symbol = editor.symbol;
  // Marks left from before would light up along with this connection, since the drawing below goes
  // by the flag alone.
  kernel.SetAllElementFlags(symbol, ClearBits(kMarkedElement));
  kernel.SetElementFlags(symbol, picked->index, SetBits(kMarkedElement));
  // With link 0 there is no group to look up, and the picked element is lit alone.
  if (picked->link != 0) {
    for (const SymbolElement& linked :
         kernel.LinkedElements(symbol, kDrawnElements, picked->link)) {
      kernel.SetElementFlags(symbol, linked.index, SetBits(kMarkedElement));
    }
  }

  editor.dialogue.ShowMessage(ConnectionTitle(picked->link) + "  <HIT> to continue ");
  // F10 ends the wait as a click does. The result is ignored, so the marks are cleared either way.
  WaitForClick(editor, [&] {
    kernel.DrawSymbolElements(symbol, kMarkedElement);
    if (picked->link < 0) kernel.DrawSymbolPad(symbol, -picked->link);
  });
  kernel.SetAllElementFlags(symbol, ClearBits(kMarkedElement));
  editor.dialogue.ClearMessage();
}

}  // namespace etchwork::library
