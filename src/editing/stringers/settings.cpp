// The settings menu: each pick changes one setting and shows it again.
#include <optional>
#include <string>

#include "editing/stringers/commands.h"
#include "modules/layout_module.h"
#include "modules/menu_items.h"
#include "platform/text.h"

namespace etchwork::editing::stringers {
namespace {

// The caption of each of these items becomes part of its question. The numbers must stay the same
// as in the command table, where items 5, 7, 9 and 17 of this menu start the matching commands.
constexpr MenuItem kLeastLengthItem{kSettingsMenu, 5};
constexpr MenuItem kGreatestLengthItem{kSettingsMenu, 7};
constexpr MenuItem kClearanceItem{kSettingsMenu, 9};
constexpr MenuItem kReferenceNetItem{kSettingsMenu, 17};

constexpr int kLongestNetName = 8;

// Asks until the answer lies within the limits, in mils. Nothing when the answer is empty.
std::optional<int> AskLength(StringerRouter& router, MenuItem item, int least, int greatest) {
  // Both limits are shown in the user's units, the same units in which the answer is read.
  const std::string question = "(" + ShownLength(router.units, least) + "=<" +
                               router.kernel.GetCaption(item) +
                               "<=" + ShownLength(router.units, greatest) + ") - ";
  for (;;) {
    const Answer answer{Trimmed(router.dialogue.PromptLine(question).text)};
    if (answer.empty()) return std::nullopt;
    // An answer that is not a number ends up at the same beep as one out of range, and the
    // question is asked again.
    if (const auto typed = answer.Number()) {
      // The range check runs on the converted mils, and both limits are themselves accepted.
      const int mils = router.units.Typed(*typed);
      if (least <= mils && mils <= greatest) return mils;
    }
    router.frame.speaker.Beep();
  }
}

// The setting is a reference into router.settings, so it has to be assigned before ShowSettings
// reads it. An empty answer leaves setting and menu as they were.
void EnterLength(StringerRouter& router, MenuItem item, int& setting, int least, int greatest) {
  if (const auto mils = AskLength(router, item, least, greatest)) {
    setting = *mils;
    router.ShowSettings();
  }
}

}  // namespace

void ChangeDirectionMode(StringerRouter& router) {
  constexpr int kModes = 3;
  // The modes go round by number: outward 0, fan 1, inward 2, then (2 + 1) % 3 = 0, outward again.
  // A new mode needs kModes raised.
  router.settings.mode =
      static_cast<DirectionMode>((static_cast<int>(router.settings.mode) + 1) % kModes);
  router.ShowSettings();
}

void EnterLeastLength(StringerRouter& router) {
  StringerSettings& settings = router.settings;
  // Each length is the other's limit, which keeps 1 <= least <= greatest <= kLongestStringer.
  // Starting from 25 and 50, the least accepts 1 to 50 and the greatest 25 to 500.
  EnterLength(router, kLeastLengthItem, settings.least_length, 1, settings.greatest_length);
}

void EnterGreatestLength(StringerRouter& router) {
  StringerSettings& settings = router.settings;
  EnterLength(router, kGreatestLengthItem, settings.greatest_length, settings.least_length,
              kLongestStringer);
}

void EnterClearance(StringerRouter& router) {
  EnterLength(router, kClearanceItem, router.settings.clearance, 1, kGreatestClearance);
}

void ToggleRoutingLayer(StringerRouter& router) {
  Layer& layer = router.settings.layer;
  layer = OtherSide(layer);
  // The editor's own layer menu is kept in step with the routing layer.
  router.kernel.SelectMenuItem(LayerItem(kEditorLayerMenu, layer));
  router.ShowSettings();
}

void ToggleEndVia(StringerRouter& router) {
  router.settings.end_via = !router.settings.end_via;
  router.ShowSettings();
}

void ChooseReferenceNet(StringerRouter& router) {
  const std::string question = router.kernel.GetCaption(kReferenceNetItem) + " - ";
  std::string typed;
  for (;;) {
    typed = Trimmed(router.dialogue.PromptLine(question).text);
    // The limit applies to the whole trimmed answer, before CutAtBlank is applied to it.
    if (typed.size() <= kLongestNetName) break;
    router.frame.speaker.Beep();
  }
  if (typed.empty()) return;

  const std::string name = CutAtBlank(typed);
  if (const auto net = router.kernel.FindNet(name)) {
    router.SetReferenceNet(*net);
  } else {
    router.dialogue.ShowMessage("Net: " + name + " not found");
  }
}

void CloseWidthMenu(StringerRouter& router) { router.kernel.CloseMenu(); }

void ChooseWidth(StringerRouter& router, const Event& event) {
  // The value is used as an index into the widths, so anything outside the table is ignored.
  // ShowSettings has no item for the width and need not be called.
  if (event.value < 0 || event.value >= kTraceWidthCount) return;
  router.settings.width = router.widths[event.value];
}

}  // namespace etchwork::editing::stringers
