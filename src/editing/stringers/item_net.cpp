// Which net a pin, a trace or a copper area belongs to.
#include <string>

#include "editing/stringers/commands.h"
#include "editing/traces/trace_editor.h"

namespace etchwork::editing::stringers {
namespace {

constexpr Sound kNetTone{50, kClockTick};

// Supply is tested first, so a net with both flags shows as Ps/Gnd.
std::string_view NetStatus(int flags) {
  if (flags & kNetSupply) return " Ps/Gnd Status";
  return flags & kNetNamed ? " NAMED" : " UNNAMED";
}

void LightUp(StringerRouter& router, NetId net) {
  router.frame.speaker.Tone(kNetTone);
  traces::LightNet(router.kernel, net);
}

// An id without a record gives the Unconnected message, with no tone and no light.
void ShowNet(StringerRouter& router, NetId net) {
  const auto record = router.kernel.GetNetName(net);
  if (!record) return router.dialogue.ShowMessage("Unconnected");
  router.dialogue.ShowMessage("In - " + record->name + std::string(NetStatus(record->flags)));
  LightUp(router, net);
}

std::optional<TraceId> TraceAt(Kernel& kernel, Point cursor) {
  // A bend point under the cursor wins over a segment; both are looked for on any layer.
  if (const auto point = kernel.PickBendPoint(cursor, LayerFilter::Any())) return point->trace;
  if (const auto segment = kernel.PickSegment(cursor, LayerFilter::Any())) return segment->trace;
  return std::nullopt;
}

// The net of a copper area is named by its name text, and the name is all that is shown.
void ShowAreaNet(StringerRouter& router, SymbolId area) {
  Kernel& kernel = router.kernel;
  const auto name = kernel.FindSymbolElement(area, 0, kAttributeText, kNameTextLink);
  // Needs a text element whose text is the name of a net. If either is lacking, the fixed message
  // below is shown and nothing lights up.
  const auto net =
      name && name->kind == ElementKind::kText ? kernel.FindNet(name->text) : std::nullopt;
  if (!net) return router.dialogue.ShowMessage("In - SPL0");
  router.dialogue.ShowMessage("In - " + name->text);
  LightUp(router, net->id);
}

}  // namespace

// Tries pins, then traces, then copper areas. The first hit ends the search, even when it turns
// out to be unconnected. A cursor over none of them shows no message.
void ShowItemNet(StringerRouter& router, Point cursor) {
  Kernel& kernel = router.kernel;
  const PickWindow window = router.WindowAt(cursor);
  if (const auto pin = kernel.PickComponent(window)) {
    const auto node = kernel.FindPadNet(pin->pin);
    if (!node) return router.dialogue.ShowMessage("Unconnected");
    return ShowNet(router, node->net);
  }
  if (const auto trace = TraceAt(kernel, cursor)) {
    const auto record = kernel.GetTrace(*trace);
    // A trace without a record is handed on as an empty id, which leaves the reporting to ShowNet.
    return ShowNet(router, record ? record->net : NetId{});
  }
  for (const SymbolId area : kCopperAreas) {
    if (kernel.GetSymbol(area) && kernel.PickUnplacedElement(area, 0, kDrawnElements, window)) {
      return ShowAreaNet(router, area);
    }
  }
}

}  // namespace etchwork::editing::stringers
