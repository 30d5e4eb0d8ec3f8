/*
 * Checks the services for devices: finding pins and gates, swapping groups, saving and loading
 * files, and changing a device's number. The fixture builds one device whose supply pins belong to
 * the layout element and whose two gates are groups of their own. The tests run in both calling
 * conventions and compare what the kernel gives back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_kernel.h"

namespace etchwork {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// A "7400" with two supply pins and two gates.
class Devices : public testing::TestWithParam<Convention> {
 protected:
  Devices() {
    kernel.SetLayoutElement(device, "DIP14");
    kernel.AddDevicePin(device, kLayoutElement, {.pad = 14, .supply = 1});
    // The trailing 1 is a position, so pad 7 goes in front of pad 14, which becomes pin 2 of the
    // layout element.
    kernel.AddDevicePin(device, kLayoutElement, {.pad = 7}, 1);
    // Group 1 gets pads 1 to 3 and group 2 gets pads 4 to 6, otherwise alike, which is what makes
    // them exchangeable.
    for (const int first_pad : {1, 4}) {
      const int group = kernel.AddDeviceGroup(device, "NAND2   ").value();
      kernel.AddDevicePin(device, group, {first_pad, 64, 0, 1});
      kernel.AddDevicePin(device, group, {first_pad + 1, 64, 0, 1});
      kernel.AddDevicePin(device, group, {first_pad + 2, 65});
    }
  }

  TestKernel kernel{GetParam()};
  const DeviceId device = kernel.CreateDevice("7400").value();
};

INSTANTIATE_TEST_SUITE_P(, Devices,
                         testing::Values(Convention::kByValue, Convention::kByReference));

TEST_P(Devices, PinsAreFoundByTheirPads) {
  EXPECT_THAT(*kernel.FindDevice("7400"), FieldsAre(device, "7400    ", 2));
  EXPECT_THAT(kernel.DevicePins(device, kLayoutElement).ToVector(),
              ElementsAre(DevicePin{7, 0, 0, -1}, DevicePin{14, 0, 1, -1}));
  EXPECT_THAT(*kernel.GetPinGate(device, 5), FieldsAre(2, 2, DevicePin{5, 64, 0, 1}));
  // Pad 14 belongs to the layout element, which does not count as a gate.
  EXPECT_FALSE(kernel.GetPinGate(device, 14));
  EXPECT_THAT(*kernel.FindDevicePin(device, kLayoutElement, 14),
              FieldsAre(kLayoutElement, 2, DevicePin{14, 0, 1, -1}));
  // The search starts at position 2, but pad 7 stands at position 1.
  EXPECT_FALSE(kernel.FindDevicePin(device, kLayoutElement, 7, 2));
  EXPECT_EQ(kernel.GetDevicePrefix(device), "IC");
  EXPECT_EQ(kernel.GetDeviceLabel(device, 1), "");
}

TEST_P(Devices, OnlyLikeGroupsCanBeSwapped) {
  EXPECT_TRUE(kernel.CanSwapGroups(device, 1, 2));
  // There is no group 3. Further down, a fourth pin in group 2 is enough to make the two groups
  // unlike.
  EXPECT_FALSE(kernel.CanSwapGroups(device, 1, 3));
  kernel.AddDevicePin(device, 2, {.pad = 8});
  EXPECT_FALSE(kernel.CanSwapGroups(device, 1, 2));
}

TEST_P(Devices, AFileGivesBackAnEqualDevice) {
  const GroupValues values{10, 1, 20, 3, 30, 40};
  kernel.SetGroupValues(device, 2, values);
  kernel.SetDevicePrefix(device, "U ");
  kernel.SetDeviceLabel(device, kLayoutElement, "quad nand");
  ASSERT_TRUE(kernel.SaveDeviceFile(device, "C:\\LIB\\7400.DEV"));
  // Names lose their padding in the file, and only the group that was given values has a VALUES
  // line.
  EXPECT_EQ(kernel.home.Read("LIB/7400.DEV"),
            "DEVICE 7400\r\nPREFIX U\r\n"
            "LAYOUT DIP14\r\nLABEL quad nand\r\nPIN 7 0 0 -1\r\nPIN 14 0 1 -1\r\n"
            "GROUP NAND2\r\nPIN 1 64 0 1\r\nPIN 2 64 0 1\r\nPIN 3 65 0 -1\r\n"
            "GROUP NAND2\r\nVALUES 10 1 20 3 30 40\r\n"
            "PIN 4 64 0 1\r\nPIN 5 64 0 1\r\nPIN 6 65 0 -1\r\nEND\r\n");

  const DeviceId loaded = kernel.LoadDeviceFile("C:\\LIB\\7400.DEV").id;
  ASSERT_EQ(loaded, DeviceId(2));
  // The whole records are compared, so the file must carry every part of the device that takes
  // part in equality. Both then share the name "7400", and the search by name gives the older one.
  EXPECT_EQ(*kernel.state.database.devices.Find(loaded),
            *kernel.state.database.devices.Find(device));
  EXPECT_THAT(*kernel.GetDeviceElement(loaded, 2), FieldsAre("NAND2", 3, values));
  EXPECT_EQ(kernel.GetDeviceLabel(loaded, kLayoutElement), "quad nand");
  EXPECT_EQ(kernel.FindDevice("7400")->id, device);

  const auto missing = kernel.LoadDeviceFile("C:\\LIB\\NONE.DEV");
  // A file that is not there must not be mistaken for a full store.
  EXPECT_FALSE(missing || missing.out_of_room);
}

TEST_P(Devices, TheScratchDeviceIsUnlistedUntilItReplacesAnother) {
  kernel.CreateDevice("7400", kScratchDevice);
  kernel.RenameDevice(kScratchDevice, "74LS00");
  EXPECT_FALSE(kernel.FindDevice("74LS00"));
  EXPECT_EQ(kernel.Devices().ToVector().size(), 1U);
  // A number in use is not overwritten; the device that holds it must be deleted first. Afterwards
  // the scratch device has moved, not been copied.
  EXPECT_FALSE(kernel.RenumberDevice(kScratchDevice, device));

  kernel.DeleteDevice(device);
  EXPECT_TRUE(kernel.RenumberDevice(kScratchDevice, device));
  EXPECT_THAT(*kernel.FindDevice("74LS00"), FieldsAre(device, "74LS00  ", 0));
  EXPECT_FALSE(kernel.GetDevice(kScratchDevice) || kernel.FindDevice("7400"));
}

}  // namespace
}  // namespace etchwork
