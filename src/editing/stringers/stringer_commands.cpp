// Routing the stringers of the reference net, or of one pad, and counting those still to route.
#include <string>

#include "editing/stringers/commands.h"
#include "editing/stringers/routing.h"
#include "platform/number_text.h"

namespace etchwork::editing::stringers {
namespace {

// Every line of the count is sounded and waits for Enter.
constexpr Sound kCountTone{55, kClockTick};

// When this gives nothing the message has already been shown, so the callers simply return.
std::optional<Net> RequireReferenceNet(StringerRouter& router) {
  auto net = router.CurrentReferenceNet();
  if (!net) router.dialogue.BeepMessage("Select Reference Net");
  return net;
}

// While a pad is being routed, the via needs all copper layers, a bare stringer only its own.
void ShowRoutingLayers(StringerRouter& router) {
  if (router.settings.end_via) {
    ShowCopperLayers(router.kernel);
  } else {
    ShowOnly(router.kernel, router.settings.layer);
  }
}

// What the survey says of a pad: " SMD pad/unconnected" and the like.
std::string DescribePad(const std::optional<StringerPad>& pad) {
  // The order of the tests decides the text: a drilled pad is reported as such whatever its side,
  // and the connection is mentioned only for a pad on the routing layer.
  if (!pad) return " not found";
  if (pad->drilled) return " PMD pad";
  if (pad->on_other_side) return " SMD pad/other layer";
  return pad->connected ? " SMD pad/connected" : " SMD pad/unconnected";
}

// The pins of the net whose component is on the board.
struct NetPin {
  PinId pin;
  std::string component;
};

// Pins whose component is not found are dropped here, so they appear neither in the counts nor in
// the routing. The list holds its own pin numbers and names, so it can be walked again while
// stringers are being written.
std::vector<NetPin> NetPins(Kernel& kernel, NetId net) {
  std::vector<NetPin> pins;
  for (const NetNode& node : kernel.NetNodes(net)) {
    if (const auto component = kernel.GetComponent(node.pin.component)) {
      pins.push_back({node.pin, component->name});
    }
  }
  return pins;
}

constexpr char kToRoute[] = " stringers to route";

// Each line of the count sounds and waits for Enter.
void ShowCountLine(StringerRouter& router, const std::string& line) {
  router.frame.speaker.Tone(kCountTone);
  router.dialogue.PromptLine(line + " <Enter>");
}

}  // namespace

void RouteNetStringers(StringerRouter& router) {
  const auto net = RequireReferenceNet(router);
  if (!net) return;
  Kernel& kernel = router.kernel;
  const Layer layer = router.settings.layer;

  const std::vector<NetPin> pins = NetPins(kernel, net->id);
  int count = 0;
  // The first pass only reports and counts; nothing on the board or in the layer display changes
  // before the user has seen the total.
  for (const NetPin& pin : pins) {
    const auto pad = ReadPad(kernel, pin.pin, layer);
    router.dialogue.ShowMessage(PinName(pin.component, pin.pin.number) + DescribePad(pad));
    if (pad && pad->WantsStringer()) ++count;
  }
  router.dialogue.PromptLine("<" + router.reference.name + "> - " + std::string(SideName(layer)) +
                             ": " + NumberText(count) + " stringers to route <ENTER>");
  // This return comes before the layers are saved, so there is nothing to restore.
  if (count == 0) return;

  // The limits depend on the settings alone, so one calculation serves all pads of this run.
  const StringerLimits limits = LimitsOf(router.Shape());
  // From here on every path must reach RestoreLayers below, which is why the loop is left with
  // break and not with return.
  const LayerVisibility saved = SaveLayers(kernel);
  int routed = 0;
  for (const NetPin& pin : pins) {
    // The pad is read again because stringers written earlier in this loop may have changed what
    // it is connected to. Such a pad is passed over though it was counted.
    const auto pad = ReadPad(kernel, pin.pin, layer);
    if (!pad || !pad->WantsStringer()) continue;
    const std::string name = PinName(pin.component, pin.pin.number);
    router.dialogue.ShowMessage("Routing stringer " + name);
    // The search leaves the layers in a state of its own, so they are set anew before each pad.
    ShowRoutingLayers(router);
    const StringerOutcome outcome = RouteStringer(router, *pad, *net, limits);
    // Lack of memory ends the whole run, not just this pad, but the totals and the restoring still
    // follow. With 5 pads to route and the third running out after two successes, the message
    // gives 5 to route and 2 routed.
    if (outcome == StringerOutcome::kNoMemory) break;
    if (outcome == StringerOutcome::kRouted) {
      ++routed;
    } else {
      router.dialogue.ShowMessage(name + " failed");
    }
  }
  router.dialogue.ShowMessage("To route:" + NumberText(count) + "/Routed:" + NumberText(routed));
  RestoreLayers(kernel, saved);
  DeleteHindrances(kernel);
  kernel.SelectMenuItem({kStringersMenu, 0});
}

void RoutePadStringer(StringerRouter& router, Point cursor) {
  Kernel& kernel = router.kernel;
  const auto hit = kernel.PickComponent(router.WindowAt(cursor));
  if (!hit) return;
  const auto node = kernel.FindPadNet(hit->pin);
  const auto net = node ? kernel.GetNet(node->net) : std::nullopt;
  // A pad without a net and a net that cannot be read get the same message. Nothing has been
  // changed yet, so returning here is enough.
  if (!net) return router.dialogue.ShowMessage("Not in net");
  // The net of the picked pad becomes the reference net even if the pad turns out to need no
  // stringer, and later commands then work on that net.
  router.SetReferenceNet(*net);

  const LayerVisibility saved = SaveLayers(kernel);
  ShowRoutingLayers(router);
  const std::string name = PinName(hit->component_name, hit->pin.number);
  const auto pad = ReadPad(kernel, hit->pin, router.settings.layer);
  if (!pad || !pad->WantsStringer()) {
    // DescribePad supplies the text for a missing or drilled pad. Of the others, one on the other
    // side is named first, and what remains is reported as connected.
    const std::string reason = !pad || pad->drilled ? DescribePad(pad)
                               : pad->on_other_side ? "/other layer"
                                                    : "/connected";
    router.dialogue.ShowMessage(name + reason);
  } else {
    router.dialogue.ShowMessage("Routing stringer " + name);
    switch (RouteStringer(router, *pad, *net, LimitsOf(router.Shape()))) {
      case StringerOutcome::kRouted:
        router.dialogue.ShowMessage(name + " routing O.K");
        break;
      case StringerOutcome::kBlocked:
        router.dialogue.ShowMessage("Stringer " + name + " routing failed");
        break;
      case StringerOutcome::kNoMemory:
        // No message is added for this outcome; control still passes to the restoring below.
        break;
    }
  }
  RestoreLayers(kernel, saved);
  DeleteHindrances(kernel);
}

// Counts on both sides of the board, unlike RouteNetStringers, which works on the routing layer
// only. It reads the pads without changing which layers are shown.
void CountStringers(StringerRouter& router) {
  const auto net = RequireReferenceNet(router);
  if (!net) return;
  Kernel& kernel = router.kernel;
  const Layer layer = router.settings.layer;

  int on_layer = 0;
  int on_other_side = 0;
  for (const NetPin& pin : NetPins(kernel, net->id)) {
    const std::string unrouted = "Unrouted " + PinName(pin.component, pin.pin.number);
    const auto pad = ReadPad(kernel, pin.pin, layer);
    // A pad that is not found gets a line of its own but enters neither count, so the total can be
    // smaller than the number of lines before it.
    if (!pad) {
      ShowCountLine(router, unrouted + " not found");
      continue;
    }
    if (pad->drilled || pad->connected) continue;
    // The conditional yields one of the two counters itself, not a copy, so the increment lands in
    // the right one. Three pads on the routing layer and two opposite give a total of 5, then
    // lines with 3 and 2.
    ++(pad->on_other_side ? on_other_side : on_layer);
    const Layer side = pad->on_other_side ? OtherSide(layer) : layer;
    ShowCountLine(router, unrouted + " SMD pad on " + std::string(SideName(side)));
  }

  const int count = on_layer + on_other_side;
  ShowCountLine(router, "<" + router.reference.name + "> - total:" + NumberText(count) + kToRoute);
  // With nothing to route, the total line is enough and the two lines per side are left out.
  if (count == 0) return;
  ShowCountLine(router, std::string(SideName(layer)) + " :" + NumberText(on_layer) + kToRoute);
  ShowCountLine(router, std::string(SideName(OtherSide(layer))) + " :" + NumberText(on_other_side) +
                            kToRoute);
}

}  // namespace etchwork::editing::stringers
