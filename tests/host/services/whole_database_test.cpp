/*
 * Saves a board filled by BuildEverything and checks that loading restores an equal database, that
 * damaged or foreign files leave the board alone, and that a failed write keeps the old file.
 * SetUp keeps the saved bytes; the tests alter them and hand them to Open, which writes them to
 * the same path and loads that. Sealed renews the checksum of an altered file, so that the
 * loader's other checks are reached too.
 */
#include "host/services/whole_database.h"

#include <gtest/gtest.h>

#include "host/board/database_file.h"
#include "host/services/drawing.h"
#include "support/dense_board.h"
#include "support/disk_limit.h"
#include "support/test_kernel.h"

namespace etchwork {
namespace {

constexpr std::string_view kPath = "C:\\DATA\\BOARD.FLA";
constexpr std::size_t kIntegrityTag = 6;
constexpr std::size_t kIntegrityValue = 7;
constexpr PinId kSharedPin{ComponentId(9), 1};

void AddLibraryObjects(Kernel& kernel) {
  const SymbolId notes = *kernel.CreateSymbol("@DES", kDesignNotesSymbol);
  kernel.AddSymbolElement(notes, SymbolElement::MakeLine({1, 2}, {3, 4}, Layer::kSolder, 5));
  kernel.AddSymbolElement(notes, SymbolElement::MakeLine({6, 7}, {8, 9}, Layer::kSolder, 5));
  kernel.AddSymbolElement(notes, SymbolElement::MakeText({1, 2}, "A\nB", Layer::kSolder, 3, 2));
  kernel.DeleteSymbolElement(notes, 1);
  kernel.SetElementLink(notes, 3, -7);
  kernel.SetElementFlags(notes, 3, SetBits(kMarkedElement));
  kernel.SetSymbolFlags(notes, SetBits(kSymbolMarked));

  const DeviceId device = *kernel.CreateDevice("7400");
  kernel.SetDevicePrefix(device, "DD");
  kernel.SetLayoutElement(device, "DIL16");
  const int group = *kernel.AddDeviceGroup(device, "NAND");
  kernel.SetDeviceLabel(device, group, "&");
  kernel.SetGroupValues(device, group, {1, 2, 3, 4, 5, 6});
  kernel.AddDevicePin(device, group, {1, 2, 3, 4});

  const SchematicComponentId gate = *kernel.CreateSchematicComponent("L1");
  kernel.SetSchematicDevice(gate, device, group);
  kernel.SetSchematicComponentFlags(gate, SetBits(1));
  kernel.AddSchematicComponentElement(gate, {3, 1, 2});
}

// Every kind of object, with no member left at its default and nothing in the order of its id.
void BuildEverything(Kernel& kernel) {
  BuildDenseBoard(kernel, 1);
  AddLibraryObjects(kernel);
  // The higher id comes first and both nets hold the same pin, so a load that sorted nets by id
  // would change which net is found for it.
  for (const NetId id : {NetId(90), NetId(80)}) {
    kernel.CreateNet("SHARED", id);
    kernel.AddNetNode(id, kSharedPin, kNodeFailed);
    kernel.SetNetParent(id, NetId(3));
    kernel.SetNetNumber(id, 4);
  }
  kernel.AddNetNode(NetId(90), {ComponentId(1), 1}, 0);
  kernel.BeginNetTree(NetId(90));
  kernel.SetAllTraceFlags(SetBits(16));
  kernel.SetAllViaFlags(SetBits(kViaDrillClass));
  kernel.SetViaTag(ViaId(2), -5);
  kernel.SetViaDefaults({1, 2, 3, 4, 5, 6, 7});
  kernel.CreateSlot(kIntegritySlot, "INTEGR");
  kernel.PutSlotElement(kIntegritySlot, {1, 2, 3, 8, 5});

  kernel.CreatePage(kArtworkPage, "LOMPAR");
  kernel.SetPageView(kArtworkPage, {-1, -2}, 20);
  kernel.SetPageFlags(kArtworkPage, SetBits(4));
  kernel.SelectPage(kArtworkPage);
  kernel.SetTextTag(*kernel.CreateText({7, 8}, "NOTE", {Layer::kSolder, 2, 3}), 44);
  kernel.CreateComponent("LATE", ComponentId(5));
  const ComponentId job = *kernel.CreateComponent("#PARAM");
  // The explicit length keeps the zero bytes; without it the string would end at the first one and
  // be empty.
  kernel.AddComponentValue(job, std::string("\0\0\0\x81", 4));
  kernel.SetComponentDevice(job, DeviceId(1));
  kernel.SetComponentOrientation(job, {.rotation = 3, .mirrored = true, .size = 5}, 2);
  kernel.SetNameStyle(job, {Layer::kComponent, 4, 1});
  kernel.SelectPage(kBoardPage);
}

class BoardFile : public testing::Test {
 protected:
  void SetUp() override {
    BuildEverything(kernel);
    ASSERT_TRUE(kernel.SaveDatabase(kPath));
    bytes = *kernel.files.ReadFile(kPath);
  }

  bool Open(std::string_view contents) {
    // False can mean a failed write as well as a refused load. Either way the load sees only what
    // was just written.
    return kernel.files.WriteFile(kPath, contents) && host::LoadDatabase(kernel.state, kPath);
  }

  TestKernel kernel;
  std::string bytes;
};

TEST_F(BoardFile, OpensToAnEqualDatabaseWithWorkingIndexes) {
  // These must be copies, because ClearDatabase empties the live state, all but the via defaults.
  const host::Database saved = kernel.state.database;
  const host::SlotStore slots = kernel.state.slots;
  kernel.ClearDatabase();
  EXPECT_TRUE(kernel.state.database == host::Database{.via_defaults = saved.via_defaults});
  EXPECT_FALSE(kernel.FindSlot(kTraceWidthSlot));
  // Leaves wrong defaults and a stray slot behind, so that equality after the load proves the old
  // state was replaced, not merged.
  kernel.SetViaDefaults({});
  kernel.CreateSlot(kArtworkContentsSlot, "STALE");

  ASSERT_TRUE(Open(bytes));
  EXPECT_TRUE(kernel.state.database == saved);
  EXPECT_TRUE(kernel.state.slots == slots);
  EXPECT_EQ(kernel.FindPadNet(kSharedPin)->net, NetId(90));
  EXPECT_EQ(kernel.FindTraceAt(Anchor::On(ViaId(2)))->trace, kernel.FirstNetTrace(NetId(2))->id);
}

TEST_F(BoardFile, TheIntegrityBytesMayBeOverwrittenInPlace) {
  EXPECT_EQ(bytes.substr(0, 8), "MARKDBI\x08");
  // No new checksum is needed, since it covers only the bytes after this one.
  bytes[kIntegrityValue] = 2;
  ASSERT_TRUE(Open(bytes));
  EXPECT_EQ(kernel.GetSlotElement(kIntegritySlot, 1)->c, 2);

  kernel.DeleteSlot(kIntegritySlot);
  ASSERT_TRUE(kernel.SaveDatabase(kPath));
  bytes = *kernel.files.ReadFile(kPath);
  EXPECT_EQ(bytes[kIntegrityTag], 0);
  // Without the slot the tag is 0. Writing the tag and a value into the file brings the slot back
  // on loading, with that value as c.
  ASSERT_TRUE(Open(bytes.replace(kIntegrityTag, 2, "I\x04")));
  EXPECT_EQ(kernel.GetSlotElement(kIntegritySlot, 1)->c, 4);
}

TEST_F(BoardFile, ACutAlteredOrForeignFileLeavesTheBoardAsItWas) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string altered = bytes;
    altered[at] ^= 0x10;
    // Every shorter prefix must be refused, and so must a flipped bit in any byte but the two
    // integrity bytes.
    ASSERT_FALSE(host::DecodeDatabase(bytes.substr(0, at))) << at;
    ASSERT_EQ(host::DecodeDatabase(altered).has_value(),
              at == kIntegrityTag || at == kIntegrityValue);
  }

  // Makes the board differ from the saved file, so that a load that changed it would show.
  kernel.CreateVia({1, 1});
  const host::Database loaded = kernel.state.database;
  EXPECT_FALSE(Open(bytes + "x") || Open("MARK75\r\nN A\r\nEND\r\n") || Open(""));
  EXPECT_FALSE(host::LoadDatabase(kernel.state, "C:\\DATA\\ABSENT.FLA"));
  EXPECT_TRUE(kernel.state.database == loaded);
}

// A bit at a time, unlike the code under test.
std::string Sealed(std::string file) {
  // The last four bytes are the checksum: a CRC-32 of everything after the integrity value,
  // complemented and stored low byte first.
  file.resize(file.size() - 4);
  std::uint32_t crc = 0xFFFFFFFF;
  for (const unsigned char byte : file.substr(kIntegrityValue + 1)) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc / 2 ^ crc % 2 * 0xEDB88320;
  }
  for (const int shift : {0, 8, 16, 24}) file += static_cast<char>(~crc >> shift);
  return file;
}

TEST_F(BoardFile, AForgedFileWithARightChecksumIsRefusedOrSafeToShowAndSave) {
  // If this did not reproduce the real checksum, the forgeries below would be refused for that
  // alone and prove nothing about their contents.
  ASSERT_EQ(Sealed(bytes), bytes);
  kernel.SetParameter(kParamDisplayToggles.connections, 1);
  int refused = 0;
  // Steps of 7 visit the remainders of 3 in turn, so every third forged byte becomes 0 and the
  // others 0xFF. Whatever is accepted must still draw and encode.
  for (std::size_t at = kIntegrityValue + 1; at < bytes.size(); at += 7) {
    std::string forged = bytes;
    forged[at] = at % 3 == 0 ? '\0' : '\xFF';
    if (Open(Sealed(forged))) {
      host::PictureShapes(kernel.state);
      ASSERT_TRUE(host::EncodeDatabase(kernel.state.database, kernel.state.slots)) << at;
    } else {
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
}

TEST_F(BoardFile, AWriteThatFailsIsReportedAndLeavesTheOldFile) {
  kernel.CreateVia({1, 1});
  for (const std::size_t room : {std::size_t{0}, std::size_t{100}, bytes.size()}) {
    // The DiskLimit temporary lives until the end of this statement, so it is in force during the
    // save and gone before the file is read back.
    const bool saved = (DiskLimit(room), kernel.SaveDatabase(kPath));
    EXPECT_FALSE(saved);
    EXPECT_EQ(*kernel.files.ReadFile(kPath), bytes);
    // No partial or temporary file may stay beside the old one.
    EXPECT_EQ(kernel.files.Search("C:\\DATA\\*.*")->size(), 1);
  }
  EXPECT_FALSE(kernel.SaveDatabase("C:\\NOWHERE\\BOARD.FLA"));
}

}  // namespace
}  // namespace etchwork
