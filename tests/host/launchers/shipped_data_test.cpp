// The demo board and the library must agree with each other and with the aperture table.

#include "platform/text.h"
#include "support/journey.h"

namespace etchwork {
namespace {

std::string LibraryPath(std::string_view name, std::string_view extension) {
  // Symbol and device names can end in blanks, which must not get into the path: "DIP8    " with
  // ".LAY" gives C:\LIB\DIP8.LAY.
  return "C:\\LIB\\" + TrimmedRight(name).append(extension);
}

int PadCountInLibrary(Kernel& kernel, std::string_view name, std::string_view extension) {
  const SymbolId symbol = kernel.LoadSymbolFile(LibraryPath(name, extension)).id;
  // A file that does not load gives -1, which equals no real pad count and is below any pad
  // number, so the callers' comparisons fail.
  return symbol ? kernel.GetSymbol(symbol)->pad_count : -1;
}

TEST(ShippedData, TheDemoIsMadeOfTheLibrary) {
  Journey journey({.board = "DEMO.ALA"});
  Kernel& kernel = journey.kernel();
  for (const Symbol& symbol : kernel.Symbols()) {
    // Each symbol is written to the same scratch file, over the one before, and compared with the
    // library file as a whole.
    ASSERT_TRUE(kernel.SaveSymbolFile(symbol.id, "C:\\COPY"));
    EXPECT_EQ(journey.Read("C:\\COPY"), journey.Read(LibraryPath(symbol.name, ".LAY")));
  }
  for (const Device& device : kernel.Devices()) {
    ASSERT_TRUE(kernel.SaveDeviceFile(device.id, "C:\\COPY"));
    EXPECT_EQ(journey.Read("C:\\COPY"), journey.Read(LibraryPath(device.name, ".DEV")));
  }
}

TEST(ShippedData, EveryDeviceFitsItsSymbols) {
  Journey journey;
  Kernel& kernel = journey.kernel();
  const std::vector<std::string> names = kernel.FindFiles("C:\\LIB\\*.DEV");
  ASSERT_FALSE(names.empty());

  for (const std::string& name : names) {
    const DeviceId device = kernel.LoadDeviceFile(LibraryPath(name, ".DEV")).id;
    ASSERT_TRUE(device) << name;
    const std::string footprint = kernel.GetDeviceElement(device, kLayoutElement)->symbol_name;
    const int pad_count = PadCountInLibrary(kernel, footprint, ".LAY");

    // Gates are numbered from 1 without gaps, and the first missing number ends the loop. A gate
    // needs as many pins as its schematic symbol has pads, and its pins may not name a pad beyond
    // those of the footprint.
    for (int group = 1; const auto gate = kernel.GetDeviceElement(device, group); ++group) {
      EXPECT_EQ(PadCountInLibrary(kernel, gate->symbol_name, ".SCH"), gate->pin_count) << name;
      for (const DevicePin& pin : kernel.DevicePins(device, group)) EXPECT_LE(pin.pad, pad_count);
    }
  }
}

TEST(ShippedData, EveryPadOfTheDemoHasAnAperture) {
  Journey journey({.board = "DEMO.ALA"});
  Kernel& kernel = journey.kernel();
  // The default via joins the list as if it were a pad, so it goes through the same check.
  std::vector<PadRecord> pads = {{.sizes = kernel.GetViaDefaults()}};
  for (const Symbol& symbol : kernel.Symbols()) {
    for (const PadRecord& pad : kernel.SymbolPads(symbol.id)) pads.push_back(pad);
  }

  for (const PadRecord& pad : pads) {
    for (const Layer layer : kAllLayers) {
      const int size = pad.sizes.On(layer);
      const auto column =
          pad.IsSquareOn(layer) ? ApertureColumn::kSquareFlash : ApertureColumn::kRoundFlash;
      // A size of 0 needs no aperture on that layer.
      EXPECT_TRUE(size == 0 || kernel.GetApertureEntry(size, column) != 0) << size;
    }
  }
}

}  // namespace
}  // namespace etchwork
