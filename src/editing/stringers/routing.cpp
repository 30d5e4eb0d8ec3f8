/*
 * Tries a straight stringer from a pad in one direction after another and writes the first that
 * fits as a trace, with a via at its end if wanted. The hindrances are gathered once for the pad
 * and then tested against a box for each direction and length. Since these tests see only shown
 * layers, the display is switched ahead of each kind of test.
 */
#include "editing/stringers/routing.h"

namespace etchwork::editing::stringers {
namespace {

struct Stringer {
  PinId pin;
  Point end;
  bool via = false;
};

// Removes what was made of a stringer that could not be finished.
bool GiveUp(Kernel& kernel, std::optional<TraceId> trace, std::optional<ViaId> via) {
  if (trace) kernel.DeleteTrace(*trace);
  if (via) kernel.DeleteVia(*via);
  return false;
}

// Either writes the whole stringer or removes its parts and returns false, which RouteStringer
// reports as kBlocked without trying another direction.
bool WriteStringer(StringerRouter& router, const Stringer& stringer, NetId net) {
  Kernel& kernel = router.kernel;
  const Layer layer = router.settings.layer;
  const int width = router.settings.width;

  // The via has to exist before the trace, whose far point is anchored on it.
  std::optional<ViaId> via;
  if (stringer.via) {
    via = kernel.CreateVia(stringer.end);
    if (!via) return false;
    kernel.DrawVia(*via);
  }
  const auto trace = kernel.CreateTrace();
  if (!trace || !kernel.AttachTraceToNet(*trace, net) ||
      !kernel.AddTracePoint(*trace, Anchor::On(stringer.pin), layer, width) ||
      !kernel.AddTracePoint(*trace, via ? Anchor::On(*via) : Anchor::At(stringer.end), layer,
                            width)) {
    return GiveUp(kernel, trace, via);
  }
  kernel.DrawTrace(*trace);
  return true;
}

}  // namespace

StringerOutcome RouteStringer(StringerRouter& router, const StringerPad& pad, const Net& net,
                              const StringerLimits& limits) {
  Kernel& kernel = router.kernel;
  const StringerSettings& settings = router.settings;
  const StringerShape shape = router.Shape();

  const Box outline = PadOutline(kernel, pad, settings.layer);
  const Direction outward = PadDirection(kernel, pad, outline);
  const auto hindrances = CollectHindrances(router, pad, outline, limits);
  if (!hindrances) {
    router.frame.speaker.Beep();
    router.dialogue.PromptLine("Not enough memory to store hindrances");
    return StringerOutcome::kNoMemory;
  }

  const Point centre = pad.pad.at;
  for (const Direction direction : DirectionSequence(settings.mode, outward)) {
    ShowOnly(kernel, settings.layer);
    // Without an end via the start length is the only one tried. With one, a start of 50, a
    // clearance of 20 and a greatest length of 100 allow 50, 70 and 90; 110 ends the direction.
    for (int length = limits.start_length;;) {
      if (IsBlocked(kernel, *hindrances, StringerBox(direction, length, centre, outline, shape))) {
        break;
      }
      const Point end = StringerEnd(direction, length, centre, outline);
      if (!settings.end_via) {
        return WriteStringer(router, {pad.pin, end}, net.id) ? StringerOutcome::kRouted
                                                             : StringerOutcome::kBlocked;
      }
      // The via is tested against the copper layers together, the stringer just against its own
      // layer.
      ShowCopperLayers(kernel);
      if (!IsBlocked(kernel, *hindrances, ViaBox(end, shape))) {
        return WriteStringer(router, {pad.pin, end, true}, net.id) ? StringerOutcome::kRouted
                                                                   : StringerOutcome::kBlocked;
      }
      ShowOnly(kernel, settings.layer);
      length += settings.clearance;
      if (length > settings.greatest_length) break;
    }
  }
  return StringerOutcome::kBlocked;
}

}  // namespace etchwork::editing::stringers
