/*
 * Keeps a device as a drawing: the footprint and the groups are components, with the group number
 * stored as the component's device number. A figure built here also gets a symbol of annotations,
 * which holds pad labels, pin texts, markers and the figure's label. The link of a pad label tells
 * the state of its pad: minus the pad number while it is free, plus while it is taken. Adding and
 * deleting pins must keep texts, markers and these links in step.
 */
#include "library/device_editor/drawing.h"

#include <algorithm>
#include <cstdlib>

#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library::tanfel {
namespace {

constexpr int kFigureFlags = kComponentShown | kComponentHasOwnSymbol | kComponentNameVisible;
constexpr int kTextSize = 1;

// Each kind of annotation has a layer, and with that a colour.
constexpr Layer kPinLayer = LayerOf(0);
constexpr Layer kPadLayer = LayerOf(1);
constexpr Layer kLabelLayer = LayerOf(2);

// A footprint that is wider than tall stands on end.
constexpr int kUprightRotation = 3;
constexpr int kReferenceX = 500;
constexpr int kReferenceNameGap = 200;
constexpr Point kPadLabelOffset{15, 15};
constexpr int kSupplyMarkerRadius = 25;

constexpr int kGroupColumnX = 200;
constexpr int kGroupNameGap = 20;
constexpr int kGroupGap = 100;

// Texts read from left to right also on a turned figure.
int TextRotation(const Figure& figure) { return figure.IsTurned() ? 1 : 0; }

SymbolElement TextOn(const Figure& figure, Point at, std::string_view text, Layer layer) {
  return SymbolElement::MakeText(at, text, layer, kTextSize, TextRotation(figure));
}

// Where the band of each group begins when they are stacked, the first on top.
std::vector<int> BandBottoms(const std::vector<int>& heights) {
  const auto count = static_cast<int>(heights.size());
  // A single group is centred on 0: a height of 300 begins at -150.
  if (count == 1) return {-Round(heights[0] / 2.0)};

  const auto limited = [](int y) { return std::clamp(y, -kBoardLimit, kBoardLimit); };
  // The middle band begins at 0, as the vector is filled with zeros, and the others are stacked
  // away from it. Heights 300, 200 and 100 give the bottoms 200, 0 and -100. Without groups
  // neither loop runs and the result is empty.
  const int middle = (count - 1) / 2;
  std::vector<int> bottoms(count);
  for (int index = middle - 1; index >= 0; --index) {
    bottoms[index] = limited(bottoms[index + 1] + heights[index + 1]);
  }
  for (int index = middle + 1; index < count; ++index) {
    bottoms[index] = limited(bottoms[index - 1] - heights[index]);
  }
  return bottoms;
}

}  // namespace

std::string GroupName(int group) { return "GR:" + NumberText(group); }

std::optional<Figure> Drawing::GetFigure(ComponentId component) {
  const auto record = kernel_.GetComponent(component);
  const auto placement = kernel_.GetComponentPlacement(component);
  if (!record || !placement) return std::nullopt;
  return Figure{component, record->name, record->symbol, record->device.number(), *placement};
}

std::optional<Figure> Drawing::Reference() {
  for (const Component& user : kernel_.DeviceUsers(DeviceId(kLayoutElement))) {
    if (user.page == kDevicePage) return GetFigure(user.id);
  }
  return std::nullopt;
}

std::vector<Figure> Drawing::Groups() {
  std::vector<Figure> groups;
  for (const Component& component : kernel_.Components()) {
    const auto figure = GetFigure(component.id);
    if (figure && !figure->IsReference()) groups.push_back(*figure);
  }
  std::ranges::sort(groups, {}, &Figure::group);
  return groups;
}

std::string Drawing::SymbolName(const Figure& figure) {
  return TrimmedRight(kernel_.GetSymbol(figure.symbol).value_or(Symbol{}).name);
}

Box Drawing::MeasureSymbol(SymbolId symbol) {
  const Box box = kernel_.GetPadBox(symbol).Joined(kernel_.GetElementBox(symbol, kBodyElements));
  // A symbol with neither pads nor body elements has no usable edges, so a default box stands in
  // for it.
  return box.IsEmpty() ? Box{} : box;
}

int Drawing::TextWidth(std::string_view text) {
  // Just the length goes to the kernel, so texts of equal length count as equally wide.
  const auto length = static_cast<int>(text.size());
  return kernel_.MeasureText(/*rotation=*/0, kTextSize, /*mirrored=*/false, length).x;
}

// Takes the wanted figure without its id and returns it with one. When the component or its
// annotation symbol cannot be made, the user is told and the new component does not stay.
std::optional<Figure> Drawing::AddFigure(Figure figure) {
  const auto component = kernel_.CreateComponent(figure.name);
  if (!component) {
    dialogue_.AlertNoMoreItems();
    return std::nullopt;
  }

  figure.id = *component;
  kernel_.SetComponentFlags(figure.id, SetBits(kFigureFlags));
  kernel_.SetComponentSymbol(figure.id, figure.symbol);
  kernel_.SetComponentDevice(figure.id, DeviceId(figure.group));
  kernel_.MoveComponent(figure.id, figure.placement.origin);
  kernel_.SetComponentOrientation(figure.id, figure.placement);
  kernel_.SetNameStyle(figure.id, {kPinLayer, kTextSize, TextRotation(figure)});

  // Whatever stood under this id is deleted, so that the figure begins without annotations.
  kernel_.DeleteSymbol(figure.Annotations());
  if (kernel_.CreateSymbol(figure.name, figure.Annotations())) return figure;
  dialogue_.AlertSymbolLimit();
  kernel_.DeleteComponent(figure.id);
  return std::nullopt;
}

std::optional<Figure> Drawing::BuildReferenceView(std::string_view name) {
  const Box box = MeasureSymbol(kScratchSymbol);
  const Point half{Round(box.Width() / 2.0), Round(box.Height() / 2.0)};
  // A square footprint is turned as well. One 600 wide and 200 high has the halves 300 and 100, so
  // it is turned and its origin goes to y 300; one 200 wide and 600 high is not turned and goes to
  // y -300.
  const bool turned = half.y <= half.x;
  const Placement placement{.origin = {kReferenceX, turned ? half.x : -half.y},
                            .rotation = turned ? kUprightRotation : 0};
  auto reference =
      AddFigure({.name = std::string(name), .symbol = kScratchSymbol, .placement = placement});
  if (!reference) return std::nullopt;

  kernel_.MoveComponentName(reference->id, turned ? Point{box.least.x - kReferenceNameGap, 0}
                                                  : Point{0, box.greatest.y + kReferenceNameGap});
  for (const PadRecord& pad : kernel_.SymbolPads(kScratchSymbol)) {
    const Point at = pad.at + Turned(kPadLabelOffset, TextRotation(*reference));
    const SymbolElement label = TextOn(*reference, at, std::to_string(pad.number), kPadLayer);
    // The negative link marks the pad as free. If one label fails the view is withdrawn, as
    // OccupyPad cannot take a pad that has no label.
    if (!AddAnnotation(*reference, label, kPadLabels, -pad.number)) {
      kernel_.DeleteComponent(reference->id);
      return std::nullopt;
    }
  }
  return reference;
}

std::optional<Figure> Drawing::BuildGroupView(int group, std::string_view name,
                                              std::string_view symbol, std::string_view label) {
  // The symbol has to be in the database already; nothing is fetched here.
  const auto found = symbol.empty() ? std::nullopt : kernel_.FindSymbol(symbol);
  if (!found) {
    dialogue_.BeepMessage(symbol.empty() ? "Group symbol undefined"
                                         : "Fetch symbol " + std::string(symbol));
    return std::nullopt;
  }

  auto figure = AddFigure({.name = std::string(name), .symbol = found->id, .group = group});
  if (!figure) return std::nullopt;

  const Box box = MeasureSymbol(found->id);
  // The name stands above the top left corner and the label begins where the name ends, hence the
  // measuring of the name below.
  const Point name_at{box.least.x, box.greatest.y + kGroupNameGap};
  kernel_.MoveComponentName(figure->id, name_at);
  if (SetLabel(*figure, name_at + Point{TextWidth(name), 0}, label)) return figure;
  kernel_.DeleteComponent(figure->id);
  return std::nullopt;
}

int Drawing::GroupHeight(const Figure& group) {
  return MeasureSymbol(group.symbol).Height() + kGroupGap;
}

void Drawing::ArrangeGroups() {
  const std::vector<Figure> groups = Groups();
  std::vector<int> heights;
  heights.reserve(groups.size());
  for (const Figure& group : groups) heights.push_back(GroupHeight(group));
  const std::vector<int> bottoms = BandBottoms(heights);

  // The column stands left of the middle, clear of the reference, also when a symbol reaches to the
  // right of its origin.
  for (std::size_t index = 0; index < groups.size(); ++index) {
    const Box box = MeasureSymbol(groups[index].symbol);
    // A box from x 0 to 300 has its centre at 150, so the figure goes to -500 and its right edge
    // to -200. With the centre at or left of 0, the origin itself goes to -200.
    const int overhang = box.Centre().x > 0 ? box.Width() : 0;
    // Lifts a symbol that reaches below its origin onto the bottom of its band: with a bottom of
    // 200 and a lowest y of -50, the origin goes to 250.
    kernel_.MoveComponent(groups[index].id,
                          {-(kGroupColumnX + overhang), bottoms[index] + std::abs(box.least.y)});
  }
}

void Drawing::RenumberGroup(const Figure& group, int number) {
  // The number is kept twice, as the device that GetFigure reads and in the name, so they have to
  // change together.
  kernel_.SetComponentDevice(group.id, DeviceId(number));
  kernel_.RenameComponent(group.id, GroupName(number));
}

void Drawing::DeleteGroup(const Figure& group) {
  // The pin texts go first, one by one, because that frees their pads on the footprint. Deleting
  // the component alone would leave those pads taken.
  for (const SymbolElement& text : kernel_.SymbolElements(group.Annotations(), kPinTexts)) {
    DeletePinText(group, text);
  }
  kernel_.DeleteComponent(group.id);
}

std::optional<PickedPin> Drawing::PickDrawingItem(const PickWindow& window) {
  const auto hit = kernel_.PickComponent(window);
  const auto figure = hit ? GetFigure(hit->pin.component) : std::nullopt;
  if (!figure) return std::nullopt;
  return PickedPin{*figure, hit->pin.number, hit->at};
}

std::optional<PickedText> Drawing::PickAnnotationText(const Figure& figure, int selector,
                                                      const PickWindow& window) {
  const SymbolId symbol = figure.Annotations();
  int start = 0;
  while (const auto hit =
             kernel_.PickPlacedElement(symbol, start, figure.placement, selector, window)) {
    const auto stored = kernel_.NextSymbolElement(symbol, hit->index);
    if (stored && stored->kind == ElementKind::kText) return PickedText{figure, *stored};
    // A hit that is no text, such as a marker, is stepped over; without the + 1 the search would
    // begin at the same element again.
    start = hit->index + 1;
  }
  return std::nullopt;
}

std::optional<PickedText> Drawing::PickGroupText(int selector, const PickWindow& window) {
  // The groups come in order of number, so where texts of two groups are within the window the
  // lower number wins.
  for (const Figure& group : Groups()) {
    if (auto picked = PickAnnotationText(group, selector, window)) return picked;
  }
  return std::nullopt;
}

std::optional<SymbolElement> Drawing::Find(const Figure& figure, int selector, int link) {
  return kernel_.FindSymbolElement(figure.Annotations(), 0, selector, link);
}

std::optional<SymbolElement> Drawing::Label(const Figure& figure) {
  return kernel_.NextFlaggedElement(figure.Annotations(), 0, kLabels);
}

std::optional<SymbolElement> Drawing::AddAnnotation(const Figure& figure, SymbolElement element,
                                                    int element_class, int link) {
  // Class and link are what Find searches by, and the index set below is what Delete needs.
  element.flags = element_class;
  element.link = link;
  const auto index = kernel_.AddWholeElement(figure.Annotations(), element);
  if (!index) {
    dialogue_.AlertSymbolLimit();
    return std::nullopt;
  }
  element.index = *index;
  return element;
}

// Takes the result of Find or Label as it comes; when nothing was found, nothing is deleted.
void Drawing::Delete(const Figure& figure, const std::optional<SymbolElement>& element) {
  if (element) kernel_.DeleteSymbolElement(figure.Annotations(), element->index);
}

std::optional<SymbolElement> Drawing::SetLabel(const Figure& figure, Point at,
                                               std::string_view text) {
  Delete(figure, Label(figure));
  return AddAnnotation(figure, TextOn(figure, at, text, kLabelLayer), kLabels, 0);
}

std::optional<SymbolElement> Drawing::AddPinText(const Figure& group, int entry, Point at,
                                                 const GroupPin& pin) {
  return AddAnnotation(group, TextOn(group, at, FormatPinText(pin), kPinLayer), kPinTexts, entry);
}

// The text has the pad as its link and the circle has minus the pad, which keeps it apart from the
// rectangle of OccupyPad. The link of the pad label is not changed.
std::optional<SymbolElement> Drawing::AddSupply(const Figure& reference, int pad, Point at,
                                                std::string_view text) {
  auto added = AddAnnotation(reference, TextOn(reference, at, text, kPadLayer), kPinTexts, pad);
  const SymbolElement marker =
      SymbolElement::MakeCircle(PadPosition(pad), kSupplyMarkerRadius, kPadLayer, /*width=*/0);
  if (!added || !AddAnnotation(reference, marker, kMarkers, -pad)) return std::nullopt;
  return added;
}

// The link of a pin text is its entry, so the pad is read back from the text. For pad 7 the link
// of the label goes from 7 to -7 and the marker with link 7 is deleted.
void Drawing::DeletePinText(const Figure& group, const SymbolElement& text) {
  Delete(group, text);
  const auto pin = ParsePinText(text.text);
  const auto reference = Reference();
  // The text is gone by now; without a readable pad or a footprint there is nothing to free.
  if (!pin || !reference) return;

  if (const auto label = Find(*reference, kPadLabels, pin->pad)) {
    kernel_.SetElementLink(reference->Annotations(), label->index, -pin->pad);
  }
  Delete(*reference, Find(*reference, kMarkers, pin->pad));
}

void Drawing::DeleteSupply(const Figure& reference, const SymbolElement& text) {
  Delete(reference, text);
  // The link of a supply text is its pad, so pad 7 leads to the marker with link -7.
  Delete(reference, Find(reference, kMarkers, -text.link));
}

bool Drawing::IsPadFree(const Figure& reference, int pad) {
  // The sign is tested first: for -3 the search would be for link 3 and could find the label of a
  // taken pad.
  return pad > 0 && Find(reference, kPadLabels, -pad);
}

// Fails on a taken pad, which has no label with the negative link. The link is turned last, once
// the marker is in place.
bool Drawing::OccupyPad(const Figure& reference, int pad, int marker_side) {
  const auto label = Find(reference, kPadLabels, -pad);
  // Halving first keeps the rectangle centred on the pad: a side of 25 gives halves of 12 and is
  // drawn as 24.
  const Point half{marker_side / 2, marker_side / 2};
  const SymbolElement marker =
      SymbolElement::MakeRectangle(PadPosition(pad) - half, half * 2, kPinLayer, /*width=*/0);
  return label && AddAnnotation(reference, marker, kMarkers, pad) &&
         kernel_.SetElementLink(reference.Annotations(), label->index, pad);
}

Point Drawing::PadPosition(int pad) {
  // The position is in the footprint's own coordinates, as for the pad labels; an unknown pad
  // gives that of a default record.
  return kernel_.GetSymbolEntry(kScratchSymbol, pad).value_or(PadRecord{}).at;
}

}  // namespace etchwork::library::tanfel
