/*
 * Carries out commands on the board on view: it changes the display, highlights the net under the
 * cursor and hands over to other programs. A highlight is drawn over the picture, and `on_`
 * remembers that a redraw is needed to remove it. The chaining functions do not return, so
 * everything the next program relies on has to be set up before they are called.
 */
#include "postprocess/frame/board_commands.h"

#include "postprocess/frame/layer_view.h"

namespace etchwork::postprocess {
namespace {

std::optional<NetId> NetOfTraceAt(Kernel& kernel, Point cursor) {
  TraceId trace;
  if (const auto bend = kernel.PickBendPoint(cursor, LayerFilter::Any())) {
    trace = bend->trace;
  } else if (const auto segment = kernel.PickSegment(cursor, LayerFilter::Any())) {
    trace = segment->trace;
  }
  // When neither pick hits, `trace` still has its default value, and the lookup is relied on to
  // find no record for it.
  const auto record = kernel.GetTrace(trace);
  return record ? std::optional(record->net) : std::nullopt;
}

// Nothing when there is nothing at the cursor; no net when what is there has none.
std::optional<NetId> NetAt(Kernel& kernel, const PickWindow& window) {
  const auto hit = kernel.PickComponent(window);
  if (!hit) return NetOfTraceAt(kernel, window.centre);
  const auto node = kernel.FindPadNet(hit->pin);
  // The default NetId tells ShowPickedNet that a pin was hit, so it reports "Unconnected". For an
  // empty optional it says nothing.
  return node ? node->net : NetId();
}

}  // namespace

void SetDisplayOption(Kernel& kernel, bool on) {
  kernel.SetParameter(kParamDisplayToggles.true_widths, on);
  RedrawScreen(kernel);
}

void NetHighlight::ShowPickedNet(const PickWindow& window) {
  Kernel& kernel = frame_.kernel;
  // Comes before the pick, so the old highlight also goes when the cursor is on nothing or on an
  // unconnected pin, and two nets are never highlighted together.
  End();
  const auto picked = NetAt(kernel, window);
  if (!picked) return;
  const auto net = kernel.GetNet(*picked);
  if (!net) return frame_.dialogue.ShowMessage("Unconnected");

  const bool is_named = (net->flags & (kNetNamed | kNetSupply)) != 0;
  frame_.dialogue.ShowMessage("In - " + net->name + (is_named ? " NAMED" : " UNNAMED"));
  frame_.speaker.Tone(kHotFieldClick);
  kernel.Redraw(Pen::kErase);
  kernel.DrawNetTraces(net->id);
  kernel.Redraw(Pen::kOverlay);
  kernel.DrawNetConnections(net->id);
  on_ = true;
}

void NetHighlight::End() {
  // The flag is cleared as it is tested. A caller may therefore end the highlight at every user
  // action, and only the first call after a highlight redraws.
  if (std::exchange(on_, false)) RedrawScreen(frame_.kernel);
}

void EditAirgapMask(Frame& frame, SymbolEditReturn afterwards) {
  Kernel& kernel = frame.kernel;
  // Creation is tried only when the symbol does not exist yet, so a mask drawn earlier is kept.
  if (!kernel.GetSymbol(kAirgapMaskSymbol) && !kernel.CreateSymbol("@AG.MASK", kAirgapMaskSymbol)) {
    return frame.dialogue.ShowMessage("No more space in symbol library");
  }
  SetSymbolShown(kernel, kAirgapMaskSymbol, true);
  kernel.Redraw(Pen::kDraw);
  kernel.DrawSymbolElements(kAirgapMaskSymbol, kAllElements);
  // The return point has to be prepared before the chain, as nothing after the chain is run.
  PrepareDirectSymbolEdit(kernel, kAirgapMaskSymbol, afterwards);
  ChainDirectly(frame, "RAVOTS");
}

void LoadAnotherBoard(Frame& frame, std::string_view continue_with) {
  ChainUtilities(frame, {std::string(continue_with), Utility::kLoadBoard, {"", ".FLA"}});
}

void RunFileUtilities(Frame& frame) {
  ChainUtilities(frame, {std::string(frame.name()), Utility::kFiles, {"FILE"}});
}

void ChainDirectly(Frame& frame, std::string_view program) {
  frame.SetChainPrelude({});
  frame.ChainProgram(program);
}

}  // namespace etchwork::postprocess
