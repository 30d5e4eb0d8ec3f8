/*
 * Reads a device from the kernel and rebuilds its drawing: first the needed symbols are loaded,
 * then the footprint with its label and supply texts is placed, then each group with its pin
 * texts. The footprint has to come before the groups, because every pin is checked against its
 * pads and occupies one of them. Pins that do not fit only cause a warning, while a step that
 * fails ends the whole build. The working values change only after the drawing is complete.
 */
#include "library/device_editor/show_device.h"

#include <algorithm>

#include "library/device_editor/description.h"
#include "library/device_editor/reference_symbols.h"
#include "platform/number_text.h"

namespace etchwork::library::tanfel {
namespace {

constexpr int kDeviceLabelGap = 100;
constexpr int kPinTextGap = 50;

// A supply text on the far side of its pad leaves room for the pad's number.
constexpr std::string_view kWidestPadLabel = "999";

// Each step gives false when room has run out.
class DrawingBuilder {
 public:
  explicit DrawingBuilder(DeviceEditor& editor)
      : kernel_(editor.kernel), dialogue_(editor.dialogue), drawing_(editor.drawing) {}

  const std::string& warning() const { return warning_; }

  bool Build(const Description& description, GroupNames names) {
    // The reference is used unchecked here; ShowDeviceDrawing has already refused a description
    // without one.
    if (!AddReference(*description.reference)) return false;

    int number = 0;
    for (const Description::Element& element : description.groups) {
      ++number;
      const std::string name = names == GroupNames::kNumbers ? GroupName(number) : element.symbol;
      const auto group = drawing_.BuildGroupView(number, name, element.symbol, element.label);
      if (!group || !AddPins(*group, element.pins)) return false;
    }
    drawing_.ArrangeGroups();
    return true;
  }

 private:
  bool AddReference(const Description::Element& element) {
    const auto reference = drawing_.BuildReferenceView(element.symbol);
    if (!reference) return false;
    reference_ = *reference;

    const Box box = drawing_.MeasureSymbol(kScratchSymbol);
    // A turned footprint has its label beside the box, any other one beyond its greatest y: with a
    // greatest y of 400 the label is at (0, 500).
    const Point label_at = reference_.IsTurned() ? Point{box.least.x - kDeviceLabelGap, 0}
                                                 : Point{0, box.greatest.y + kDeviceLabelGap};
    if (!element.label.empty() && !drawing_.SetLabel(reference_, label_at, element.label)) {
      return false;
    }

    for (const DevicePin& pin : element.pins) {
      const auto pad = kernel_.GetSymbolEntry(kScratchSymbol, pin.pad);
      if (!pad) return SkipRest("VCn/GND pin not found in layout symbol");

      const std::string text = FormatSupplyText(pin.supply);
      if (!drawing_.AddSupply(reference_, pin.pad, SupplyPlace(box, pad->at, text), text)) {
        return false;
      }
    }
    return true;
  }

  // Beside the pad, as the screen shows it: to the right for a pad of the right half.
  Point SupplyPlace(const Box& box, Point pad, std::string_view text) {
    const Point divide = box.least + box.Centre();
    const bool is_right = reference_.IsTurned() ? divide.y <= pad.y : divide.x <= pad.x;
    // On the left the shift depends on the text itself: a width of 120 gives -120 - 50 = -170. On
    // the right it is the same for all texts.
    const int shift = is_right ? drawing_.TextWidth(kWidestPadLabel) + kPinTextGap
                               : -drawing_.TextWidth(text) - kPinTextGap;
    // On a turned footprint the same shift runs along y.
    return pad + (reference_.IsTurned() ? Point{0, shift} : Point{shift, 0});
  }

  bool AddPins(const Figure& group, const std::vector<DevicePin>& pins) {
    const Box box = drawing_.MeasureSymbol(group.symbol);
    int number = 0;
    for (const DevicePin& stored : pins) {
      const GroupPin pin = GroupPin::From(stored);
      // A pad that an earlier pin has occupied is refused as well, so no pad is assigned twice.
      if (!drawing_.IsPadFree(reference_, pin.pad)) {
        return SkipRest("Pin " + NumberText(pin.pad) + "occupied/missing in " + reference_.name);
      }
      // Pins have no entry number of their own: the first stored pin belongs to entry 1, the
      // second to entry 2, so their order must be kept.
      const auto entry = kernel_.GetSymbolEntry(group.symbol, ++number);
      if (!entry) return SkipRest("Not enough entries in groups symbol");

      // An entry right of the centre has its text 50 beyond itself: at x 300 the text is at 350.
      // The others line up left of the box: with a least x of 0 and a text 120 wide, x is -170.
      const int x = entry->at.x > box.Centre().x
                        ? entry->at.x + kPinTextGap
                        : box.least.x - drawing_.TextWidth(FormatPinText(pin)) - kPinTextGap;
      // Taken at once, so that the check above sees it for the following pins and groups.
      if (!drawing_.OccupyPad(reference_, pin.pad)) return false;
      if (!drawing_.AddPinText(group, number, {x, entry->at.y}, pin)) return false;
    }
    return true;
  }

  // Gives true so that the build goes on: only the remaining pins of this one element are left
  // out. A later warning replaces an earlier one.
  bool SkipRest(const std::string& warning) {
    warning_ = warning;
    dialogue_.BeepMessage(warning);
    return true;
  }

  Kernel& kernel_;
  Dialogue& dialogue_;
  Drawing& drawing_;
  Figure reference_;
  std::string warning_;
};

// The footprint comes last, so that a failure leaves the one that the user has chosen.
bool LoadSymbols(DeviceEditor& editor, const Description& description) {
  editor.scratch.DeleteLoadedSymbols(editor.values.group_symbol);
  // Stops at the first group symbol that cannot be loaded, and then does not try the footprint.
  return std::ranges::all_of(
             description.groups,
             [&](const auto& group) { return LoadGroupSymbol(editor, group.symbol); }) &&
         LoadLayoutReference(editor, description.reference->symbol);
}

// New groups and pins will be like the last ones.
WorkingValues ValuesOf(const Description& description) {
  WorkingValues values{.name = description.name,
                       .prefix = description.prefix,
                       .reference = description.reference->symbol,
                       .group_count = static_cast<int>(description.groups.size())};
  for (const Description::Element& group : description.groups) {
    values.group_symbol = group.symbol;
    values.group_label = group.label;
    // A group without pins does not change the mark, so it comes from the last group that has
    // some.
    if (!group.pins.empty()) values.mark = GroupPin::From(group.pins.back()).mark;
  }
  return values;
}

}  // namespace

std::optional<std::string> ShowDeviceDrawing(DeviceEditor& editor, DeviceId device,
                                             GroupNames names) {
  const auto description = ReadDescription(editor.kernel, device);
  if (!description || !description->reference) {
    editor.dialogue.BeepMessage(description ? kNoLayoutReference : kNoSuchDevice);
    return std::nullopt;
  }

  // Must come before LoadSymbols, which deletes only those loaded symbols that no component uses
  // any more.
  editor.scratch.DeleteComponents();
  DrawingBuilder builder(editor);
  if (!LoadSymbols(editor, *description) || !builder.Build(*description, names)) {
    // Removes what was built before the failure; the working values have not been touched yet.
    editor.scratch.DeleteComponents();
    return std::nullopt;
  }
  editor.values = ValuesOf(*description);
  return builder.warning();
}

}  // namespace etchwork::library::tanfel
