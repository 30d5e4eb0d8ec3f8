// TANFEL with the shipped library, and scripts that point at things in its drawing.
#pragma once

#include <string>

#include "support/journey.h"

namespace etchwork {

class DeviceJourney : public Journey {
 public:
  explicit DeviceJourney(const std::string& board = "")
      : Journey({.board = board, .program = "TANFEL"}) {}

  static std::string Click(Point at) {
    return "click " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
  }

  Component Figure(std::string_view name) { return kernel().FindComponent(name).value(); }

  Point Pin(std::string_view figure, int pin) {
    return kernel().GetComponentPin({Figure(figure).id, pin}).value().at;
  }

  std::string ClickPin(std::string_view figure, int pin) { return Click(Pin(figure, pin)); }

  // Where that text of the figure begins on the page; nothing when it has none such.
  std::optional<Point> Text(std::string_view figure, std::string_view text) {
    const ComponentId id = Figure(figure).id;
    const Placement placement = kernel().GetComponentPlacement(id).value();
    for (const SymbolElement& element : kernel().PlacedElements(OwnSymbol(id), placement)) {
      if (element.text == text) return element.at;
    }
    return std::nullopt;
  }

  std::string ClickText(std::string_view figure, std::string_view text) {
    return Click(Text(figure, text).value() + Point{20, 20});
  }

  // The pin text is put down beside the entry.
  std::string Assign(int group, int entry, int pad, std::string_view footprint = "DIP14") {
    const Point at = Pin("GR: " + std::to_string(group), entry);
    return "pick 65 16\n" + Click(at) + ClickPin(footprint, pad) + Click(at + Point{-350, 0});
  }

  // With plain line ends.
  std::string DeviceFile(const std::string& name) {
    std::string text = Read("C:\\LIB\\" + name + ".DEV");
    std::erase(text, '\r');
    return text;
  }

  // Saves over the device's file, and gives what it then holds.
  std::string Saved(const std::string& name) {
    EXPECT_TRUE(Play("pick 6 11\n pick 15 2\n expect \"saved on disk\""));
    return DeviceFile(name);
  }

  static std::string Fetch(const std::string& name) {
    return "pick 69 12\n type \"" + name + "\"\n";
  }
};

}  // namespace etchwork
