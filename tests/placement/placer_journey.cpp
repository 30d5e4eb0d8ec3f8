/*
 * Builds the board that the placer tests start from and gives them short ways to add parts and
 * nets and to read results. The constructor picks the program, names the page and draws an
 * outline, and the helpers then work on the same kernel that the scripts drive.
 */
#include "placement/placer_journey.h"

#include <utility>

#include "placement/placer_files.h"

namespace etchwork::placement {
namespace {

// A setup that names a program keeps it, so a test can start elsewhere in the suite.
SuiteSetup InPlacer(SuiteSetup setup) {
  if (setup.program.empty()) setup.program = "MURDANE1";
  return setup;
}

}  // namespace

PlacerJourney::PlacerJourney(SuiteSetup setup) : Journey(InPlacer(std::move(setup))) {
  kernel().CreatePage(kBoardPage, "PLACE");
  // The page name decides the name of the setup file: PLACE leads to PLACE.PLC, which is
  // kSetupFile.
  kernel().RenamePage(kBoardPage, "PLACE");
  if (!kernel().GetBoardOutline()) board.SetOutline(Box{{-5000, -4000}, {5000, 4000}});
}

// Each part gets a symbol of its own, named "S" and the part's name, so U1 has SU1.
ComponentId PlacerJourney::AddPart(std::string_view name, Point size, Point origin, int pin_count) {
  const SymbolId symbol = *kernel().CreateSymbol("S" + std::string(name));
  kernel().AddSymbolElement(
      symbol, SymbolElement::MakeRectangle({-50, -50}, size, Layer::kComponentPrint, 0));
  for (int pin = 0; pin < pin_count; ++pin) {
    kernel().AddSymbolPad(symbol, {100 * pin, 0}, kThroughPad);
  }

  const ComponentId component = *kernel().CreateComponent(name);
  kernel().SetComponentSymbol(component, symbol);
  kernel().MoveComponent(component, origin);
  return component;
}

NetId PlacerJourney::Join(std::string_view name, const std::vector<PinId>& pins, NetId id) {
  const NetId net = *kernel().CreateNet(name, id);
  // The outcome of adding a node is not looked at, so a test may pass pins that do not exist.
  for (const PinId pin : pins) kernel().AddNetNode(net, pin, 0);
  return net;
}

void PlacerJourney::WriteSetup(const PlacerSetup& setup) { Write(kSetupFile, PackSetup(setup)); }
// Reads the file and not the running placer, so changes show up here once they are saved.
PlacerSetup PlacerJourney::SavedSetup() { return UnpackSetup(Read(kSetupFile)).value(); }

Placement PlacerJourney::PlacementOf(ComponentId component) {
  return *kernel().GetComponentPlacement(component);
}

Box PlacerJourney::BoxOf(ComponentId component) {
  return kernel().GetComponentBox1(component)->Joined(*kernel().GetComponentBox2(component));
}

}  // namespace etchwork::placement
