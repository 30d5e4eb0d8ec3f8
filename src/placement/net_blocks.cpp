/*
 * Lists the distinct nets of each component in two blocks of extended memory, and reads them back
 * one component at a time. The lists are first built in ordinary vectors: space is shared out by
 * pin count, the pins' nets are filled in, and each list is then shortened to its distinct nets.
 * Only the finished vectors are copied to the blocks. A reader needs nothing but the two handles,
 * which can be packed into four bytes.
 */
#include "placement/net_blocks.h"

#include <optional>

#include "kernel/xms.h"
#include "placement/components.h"
#include "placement/flag_table.h"
#include "platform/packing.h"

namespace etchwork::placement {
namespace {

constexpr int kIndexKilobytes = 20;
// 63 kilobytes are 64512 bytes, which hold the 32000 two-byte words.
constexpr int kNetsKilobytes = 63;
constexpr int kNetsWordCount = 32000;

// A component's share of `nets` is a count and a word for each pin. Word 0 belongs to nobody.
struct BlockWords {
  std::vector<int> index = std::vector<int>(ComponentFlagTable::kWordCount);
  std::vector<int> nets = std::vector<int>(kNetsWordCount);
};

// Gives each component its count word and one word per pin. The first one, with 14 pins, gets
// start 1 and words 1 to 15, and the next starts at 16. Returns nothing when the shares do not
// fit.
std::optional<BlockWords> ShareOutWords(Kernel& kernel) {
  BlockWords words;
  int start = 1;
  for (const Component& component : kernel.Components()) {
    if (!IsInTables(component.id)) continue;

    const int pin_count = PinCount(kernel, component.id);
    if (start + pin_count + 1 > kNetsWordCount) return {};
    words.index[component.id.number()] = start;
    words.nets[start] = pin_count;
    start += pin_count + 1;
  }
  return words;
}

void EnterNetsOfPins(Kernel& kernel, BlockWords& words) {
  for (const Net& net : kernel.Nets()) {
    if (!IsInTables(net.id)) continue;

    for (const NetNode& node : kernel.NetNodes(net.id)) {
      const auto [component, pin] = node.pin;
      // A component without a share has start 0. Word 0 of the nets stays 0, so the test below
      // then fails for every pin and nothing is written.
      const int start = IsInTables(component) ? words.index[component.number()] : 0;
      if (pin >= 1 && pin <= words.nets[start]) words.nets[start + pin] = net.id.number();
    }
  }
}

// Must run after all pins are entered, because until then the count word is the pin count that
// bounds them. Pins on nets 5, 7 and 5 turn a count of 3 into 2.
void KeepDistinctNets(BlockWords& words) {
  for (const int start : words.index) {
    if (start == 0) continue;

    // The copy lets the list be rewritten in place. Words past the new count keep old numbers,
    // which no reader reaches.
    std::vector<NetId> nets_of_pins;
    for (int pin = 1; pin <= words.nets[start]; ++pin) {
      nets_of_pins.emplace_back(words.nets[start + pin]);
    }
    int count = 0;
    for (const NetId net : DistinctNets(nets_of_pins)) words.nets[start + ++count] = net.number();
    words.nets[start] = count;
  }
}

void WriteBlock(ExtendedMemory& memory, BlockHandle block, const std::vector<int>& words) {
  std::string bytes;
  for (const int word : words) bytes += PackWord(word);
  XmsWrite(memory, block, 0, std::as_bytes(std::span(bytes)));
}

// 0 outside the block.
int ReadWord(ExtendedMemory& memory, BlockHandle block, int index) {
  std::string bytes = PackWord(0);
  if (index >= 0) {
    XmsRead(memory, block, index * sizeof(Word), std::as_writable_bytes(std::span(bytes)));
  }
  return UnpackWord(bytes);
}

}  // namespace

std::variant<NetBlocks, BlockFailure> BuildXmsConnectivity(Kernel& kernel, ExtendedMemory& memory) {
  if (!XmsInit(memory)) return BlockFailure::kNoDriver;

  // Either allocation may fail alone. FreeBlocks skips a handle of 0, so it can release whichever
  // block was obtained.
  const NetBlocks blocks{XmsAlloc(memory, kIndexKilobytes), XmsAlloc(memory, kNetsKilobytes)};
  if (blocks.index == 0 || blocks.nets == 0) {
    FreeBlocks(memory, blocks);
    return BlockFailure::kNoRoom;
  }

  std::optional<BlockWords> words = ShareOutWords(kernel);
  if (!words) {
    FreeBlocks(memory, blocks);
    return BlockFailure::kTooManyPads;
  }

  EnterNetsOfPins(kernel, *words);
  KeepDistinctNets(*words);
  WriteBlock(memory, blocks.index, words->index);
  WriteBlock(memory, blocks.nets, words->nets);
  return blocks;
}

std::vector<NetId> ReadNetList(ExtendedMemory& memory, NetBlocks blocks, ComponentId component) {
  // A component without a list reads start 0, and word 0 of the nets then gives a count of 0, so
  // the result is empty.
  const int start = ReadWord(memory, blocks.index, component.number());
  const int count = std::min(ReadWord(memory, blocks.nets, start), kMostNetsOfComponent);

  std::vector<NetId> nets;
  for (int entry = 1; entry <= count; ++entry) {
    nets.emplace_back(ReadWord(memory, blocks.nets, start + entry));
  }
  return nets;
}

void FreeBlocks(ExtendedMemory& memory, NetBlocks blocks) {
  for (const BlockHandle block : {blocks.index, blocks.nets}) {
    if (block != 0) XmsFree(memory, block);
  }
}

std::string PackHandles(NetBlocks blocks) { return PackWord(blocks.index) + PackWord(blocks.nets); }

NetBlocks UnpackHandles(std::string_view bytes) {
  // The order is that of PackHandles: index first, nets one word later.
  return {static_cast<BlockHandle>(UnpackWord(bytes)),
          static_cast<BlockHandle>(UnpackWord(bytes, sizeof(Word)))};
}

}  // namespace etchwork::placement
