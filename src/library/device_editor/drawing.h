// The picture of a device, which is all that the editor keeps of it: a component for the footprint
// (the reference) and one for each group. What the user assigns lies in the components' own
// symbols, as annotations:
//
//   on the reference   pad label      link -pad while the pad is free, +pad once a group has it
//                      pad marker     link +pad
//                      supply text    link +pad
//                      supply marker  link -pad
//   on a group         pin text       link = the entry of the group's symbol
//   on both            label
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/device_editor/pin_texts.h"
#include "modules/frame.h"

namespace etchwork::library::tanfel {

// The classes of the annotations.
inline constexpr int kPadLabels = 1;
inline constexpr int kPinTexts = 2;  // On the reference these are the supply texts.
inline constexpr int kLabels = 4;
inline constexpr int kMarkers = 8;

inline constexpr int kPadMarkerSide = 30;

// A component of the drawing.
struct Figure {
  ComponentId id;
  std::string name;
  SymbolId symbol;
  int group = kLayoutElement;  // From 1.
  Placement placement;

  bool IsReference() const { return group == kLayoutElement; }
  bool IsTurned() const { return placement.rotation != 0; }
  SymbolId Annotations() const { return OwnSymbol(id); }
};

// A pad of the reference, or an entry of a group.
struct PickedPin {
  Figure figure;
  int number = 0;
  Point at;
};

struct PickedText {
  Figure figure;
  SymbolElement text;  // As it is stored, in the figure's frame.
};

std::string GroupName(int group);

// Places are in the figure's frame, and windows on the page. Whatever adds something tells the user
// when there is no room.
class Drawing {
 public:
  explicit Drawing(Frame& frame) : kernel_(frame.kernel), dialogue_(frame.dialogue) {}

  std::optional<Figure> GetFigure(ComponentId component);
  std::optional<Figure> Reference();
  std::vector<Figure> Groups();  // By number.
  std::string SymbolName(const Figure& figure);

  Box MeasureSymbol(SymbolId symbol);
  int TextWidth(std::string_view text);

  // The reference shows the scratch symbol. A new group lies at the origin.
  std::optional<Figure> BuildReferenceView(std::string_view name);
  std::optional<Figure> BuildGroupView(int group, std::string_view name, std::string_view symbol,
                                       std::string_view label);
  void ArrangeGroups();
  int GroupHeight(const Figure& group);  // With the gap to the next.
  void RenumberGroup(const Figure& group, int number);
  void DeleteGroup(const Figure& group);

  std::optional<PickedPin> PickDrawingItem(const PickWindow& window);
  std::optional<PickedText> PickAnnotationText(const Figure& figure, int selector,
                                               const PickWindow& window);
  std::optional<PickedText> PickGroupText(int selector, const PickWindow& window);

  std::optional<SymbolElement> Find(const Figure& figure, int selector, int link);
  std::optional<SymbolElement> Label(const Figure& figure);

  // Each gives the text that it has added. A label takes the place of the one before.
  std::optional<SymbolElement> SetLabel(const Figure& figure, Point at, std::string_view text);
  std::optional<SymbolElement> AddPinText(const Figure& group, int entry, Point at,
                                          const GroupPin& pin);
  std::optional<SymbolElement> AddSupply(const Figure& reference, int pad, Point at,
                                         std::string_view text);
  void DeletePinText(const Figure& group, const SymbolElement& text);  // And frees its pad.
  void DeleteSupply(const Figure& reference, const SymbolElement& text);

  // Whether the pad is there and no group has it.
  bool IsPadFree(const Figure& reference, int pad);
  [[nodiscard]] bool OccupyPad(const Figure& reference, int pad, int marker_side = kPadMarkerSide);

 private:
  std::optional<Figure> AddFigure(Figure figure);
  std::optional<SymbolElement> AddAnnotation(const Figure& figure, SymbolElement element,
                                             int element_class, int link);
  void Delete(const Figure& figure, const std::optional<SymbolElement>& element);
  Point PadPosition(int pad);

  Kernel& kernel_;
  Dialogue& dialogue_;
};

}  // namespace etchwork::library::tanfel
