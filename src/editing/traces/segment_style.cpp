// Changing the layer or the width of one segment or of a whole trace.

#include <algorithm>
#include <string>
#include <vector>

#include "editing/traces/commands.h"
#include "editing/traces/landing.h"
#include "editing/traces/trace_changes.h"
#include "modules/layout_module.h"
#include "modules/menu_items.h"
#include "modules/units.h"
#include "platform/text.h"

namespace etchwork::editing::traces {
namespace {

enum class Extent { kSegment, kTrace };

// The points at the ends of the segments that are to change.
using Stretch = std::vector<StoredPoint>;

// Copies of the points as they are now. ChangeLayer reads the old layers from them when it has to
// go back.
Stretch StretchOf(Kernel& kernel, const SegmentHit& hit, Extent extent) {
  if (extent == Extent::kTrace) return kernel.StoredPoints(hit.trace).ToVector();
  return {*kernel.GetTracePoint(hit.trace, hit.FirstPoint()),
          *kernel.GetTracePoint(hit.trace, hit.second_point)};
}

// Those that hold the style. The far end of a single segment holds that of the next.
std::span<const StoredPoint> StyledPoints(const Stretch& stretch, Extent extent) {
  // For a segment from point 2 to point 3 only point 2 is restyled; changing point 3 would alter
  // the segment after it.
  return std::span(stretch).first(extent == Extent::kTrace ? stretch.size() : 1);
}

// Shows a settings menu with that item selected, and gives the value that is picked. The setting
// for new traces stays as it was.
std::optional<int> AskSetting(TraceEditor& editor, MenuItem current, TraceId trace) {
  Kernel& kernel = editor.kernel;
  // Read before the next selection overwrites it, and put back once the menu is done.
  const MenuItem setting{current.menu, kernel.SelectedItem(current.menu)};
  kernel.OpenMenu(current.menu);
  kernel.SelectMenuItem(current);

  Event event;
  for (;;) {
    event = editor.module.cursor().Poll();
    // Only events of this menu count, and the function key is taken only together with one. Until
    // then the trace is redrawn on each round.
    if (event.menu == current.menu && (kernel.TakeFunctionKey() == kF10 || event.ready)) break;
    kernel.DrawTrace(trace);
  }
  kernel.SelectMenuItem(setting);
  kernel.CloseMenu();
  // The leave item and whatever lies below it mean that nothing was picked.
  if (event.item <= kLeaveItem) return std::nullopt;
  return event.value;
}

std::string LayerName(Kernel& kernel, Layer layer) {
  return TrimmedRight(kernel.GetCaption(LayerItem(kEditorLayerMenu, layer)));
}

std::optional<Layer> AskLayer(TraceEditor& editor, const SegmentHit& hit) {
  editor.dialogue.WarnMessage("SEGM. on side - " + LayerName(editor.kernel, hit.layer));
  const auto number = AskSetting(editor, LayerItem(kEditorLayerMenu, hit.layer), hit.trace);
  return number ? std::optional(LayerOf(*number)) : std::nullopt;
}

std::optional<int> AskWidth(TraceEditor& editor, const SegmentHit& hit) {
  Kernel& kernel = editor.kernel;
  editor.dialogue.WarnMessage(LayerName(kernel, hit.layer) + " / " +
                              FormatNumber(Units{.inches = true}.Shown(hit.width), 3) + kInchMark +
                              " " + FormatNumber(Units{.inches = false}.Shown(hit.width), 2) +
                              "mm");

  const auto width_of = [&](int index) { return kernel.GetParameterWord(ParamTraceWidths(index)); };
  // Item 0 stands for no match, which happens when the segment's width is not in the table. The
  // first width that matches ends the search.
  MenuItem current{kEditorWidthMenu, 0};
  for (int index = 0; index < kTraceWidthCount && current.item == 0; ++index) {
    if (width_of(index) == hit.width) current = WidthItem(kEditorWidthMenu, index);
  }
  const auto index = AskSetting(editor, current, hit.trace);
  // The menu gives an index into the table of widths, not a width.
  return index ? std::optional(width_of(*index)) : std::nullopt;
}

// Selects the net's points at that place, and tells whether their segments lie on several layers.
bool SelectMeeting(Kernel& kernel, NetId net, Point at) {
  // Points still selected from another place would distort the answer. The new selection stays
  // behind, and RetypePoint uses it to fasten the points to a via.
  ClearSelection(kernel);
  kernel.MarkPointsAt(kPointSelected, kBendPoints | kViaPoints, at, net, LayerFilter::Any());
  return kernel.SelectionChangesLayer(net);
}

// Why the point cannot stay as it is, now that a segment at it lies on that layer.
std::optional<std::string_view> Objection(TraceEditor& editor, const StoredPoint& point,
                                          Layer layer, NetId net) {
  Kernel& kernel = editor.kernel;
  const auto placed = kernel.NextTracePoint(point.trace, point.index);
  if (!placed) return std::nullopt;
  // At a pin only the pad matters: the point stays on the pin and gets no via.
  if (point.anchor.IsPin()) {
    return HasPadOn(kernel, point.anchor.Pin(), layer) ? std::nullopt
                                                       : std::optional(kNoPadOnLayer);
  }

  // Reads the layers from the kernel, where the new one has already been set. If segment 2 to 3
  // changes layer while 1 to 2 stays, point 2 now needs a via.
  const bool needs_via = SelectMeeting(kernel, net, placed->at);
  // Selects the trace's own points as well, so that the check does not take them for something in
  // the way.
  kernel.SetTracePointFlags(point.trace, SetBits(kPointSelected));
  const Landing landing =
      ClassifyPlace(kernel, editor.WindowAt(placed->at), needs_via ? LayerFilter::Any() : layer,
                    ViasOf(kernel, point.trace));
  if (needs_via && landing.anchor.IsPin()) return "Via on Pin ?";
  if (IsForeign(landing, net)) return kInterconnection;
  return std::nullopt;
}

// Gives the point a via where layers meet, and takes it away where they no longer do.
void RetypePoint(Kernel& kernel, const StoredPoint& point, NetId net) {
  const auto placed = kernel.NextTracePoint(point.trace, point.index);
  if (!placed || point.anchor.IsPin()) return;

  const auto via = kernel.FindViaInBox({.centre = placed->at});
  // A via that already stands here is used again; otherwise one is created. If that fails, the
  // points keep the anchors they have.
  if (SelectMeeting(kernel, net, placed->at)) {
    const auto id = via ? via->id : kernel.CreateVia(placed->at);
    if (id) kernel.MoveMarkedPoints(kPointSelected, Anchor::On(*id));
  } else if (via && point.anchor.IsVia()) {
    // Reached only when the layers no longer differ and this point really was on the via.
    DissolveVia(kernel, *via);
  }
}

void ChangeLayer(TraceEditor& editor, Point cursor, Extent extent) {
  Kernel& kernel = editor.kernel;
  const auto hit = editor.PickSegmentOrCancel(cursor);
  if (!hit) return;
  const NetId net = NetOfTrace(kernel, hit->trace);
  // The edit is open before the user is asked, so leaving the menu has to go through CancelEdit.
  editor.BeginEdit(net);
  const auto layer = AskLayer(editor, *hit);
  if (!layer) return editor.CancelEdit();

  const Stretch stretch = StretchOf(kernel, *hit, extent);
  const auto styled = StyledPoints(stretch, extent);
  // Refused only when all styled points are on that layer already. A trace that is partly there
  // still changes.
  if (std::ranges::count(styled, *layer, &StoredPoint::layer) == std::ssize(styled)) {
    return editor.RefuseEdit("NO CHANGE");
  }

  // Sets the given layer, or with nothing the old ones, each taken from the copy in the stretch.
  const auto put_on = [&](std::optional<Layer> new_layer) {
    for (const StoredPoint& point : styled) {
      kernel.SetSegmentStyle(point.trace, point.index, new_layer.value_or(point.layer),
                             point.width);
    }
  };
  // The change comes before the check, because Objection judges the layers as the kernel holds
  // them. One objection puts all the styled points back.
  put_on(layer);
  for (const StoredPoint& point : stretch) {
    if (const auto objection = Objection(editor, point, *layer, net)) {
      put_on(std::nullopt);
      return editor.RefuseEdit(*objection);
    }
  }
  // Vias are made or dissolved only after all the points have passed, so a refusal never has to
  // undo them.
  for (const StoredPoint& point : stretch) RetypePoint(kernel, point, net);
  // Shows the new layer, as the changed segments could otherwise be out of sight.
  kernel.SetLayerShown(*layer, true);
  editor.CompleteEdit(net);
}

void ChangeWidth(TraceEditor& editor, Point cursor, Extent extent) {
  Kernel& kernel = editor.kernel;
  const auto hit = editor.PickSegmentOrCancel(cursor);
  if (!hit) return;
  const NetId net = NetOfTrace(kernel, hit->trace);
  editor.BeginEdit(net);
  const auto width = AskWidth(editor, *hit);
  if (!width) return editor.CancelEdit();

  const Stretch stretch = StretchOf(kernel, *hit, extent);
  // The layers stay as they are, so this needs neither the checks nor the via changes of
  // ChangeLayer.
  for (const StoredPoint& point : StyledPoints(stretch, extent)) {
    kernel.SetSegmentStyle(point.trace, point.index, point.layer, *width);
  }
  editor.CompleteEdit(net);
}

}  // namespace

void ChangeSegmentLayer(TraceEditor& editor, Point cursor) {
  ChangeLayer(editor, cursor, Extent::kSegment);
}

void ChangeSegmentWidth(TraceEditor& editor, Point cursor) {
  ChangeWidth(editor, cursor, Extent::kSegment);
}

void ChangeTraceLayer(TraceEditor& editor, Point cursor) {
  ChangeLayer(editor, cursor, Extent::kTrace);
}

void ChangeTraceWidth(TraceEditor& editor, Point cursor) {
  ChangeWidth(editor, cursor, Extent::kTrace);
}

}  // namespace etchwork::editing::traces
