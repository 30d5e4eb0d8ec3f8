/*
 * Writes a symbol as lines of text and reads it back through a RecordReader, which takes the
 * records in the order in which they are written. The functions that read a pad or an element
 * report no errors. A bad field empties the reader, later numbers come out as 0, and
 * ParseSymbolFile notices when it finds no END record.
 */
#include "host/board/symbol_file.h"

#include <utility>

#include "host/board/names.h"
#include "host/board/numbered_list.h"
#include "host/board/record_lines.h"
#include "kernel/element_numbers.h"
#include "kernel/resident_kernel.h"
#include "platform/text_reader.h"

namespace etchwork::host {
namespace {

constexpr std::string_view kSignature = "MARK75";
constexpr std::string_view kName = "N";
constexpr std::string_view kPad = "P";
constexpr std::string_view kElement = "E";
constexpr std::string_view kEnd = "END";

std::string PadLine(const StoredPad& pad) {
  const PadSizes& sizes = pad.sizes;
  return NumberRecord(
      kPad, {pad.at.x, pad.at.y, sizes.component_layer, sizes.component_mask, sizes.solder_layer,
             sizes.solder_mask, sizes.middle_layers, sizes.hole, sizes.hole_category, pad.shape});
}

// Braced initializers are evaluated from left to right, which keeps the reads in the order of the
// fields. PadLine must write them in the same order.
StoredPad ReadPad(RecordReader& reader) {
  StoredPad pad;
  pad.at = {reader.TakeNumber(), reader.TakeNumber()};
  pad.sizes = {reader.TakeByte(), reader.TakeByte(), reader.TakeByte(), reader.TakeByte(),
               reader.TakeByte(), reader.TakeByte(), reader.TakeByte()};
  pad.shape = reader.TakeByte();
  reader.EndLine();
  return pad;
}

std::string ElementLine(const SymbolElement& element) {
  const auto [x, y, third, fourth, fifth] = NumbersOf(element);
  // The flags are masked because ReadElement refuses a value above kAllElements.
  const std::string line =
      NumberRecord(kElement, {static_cast<int>(element.kind), x, y, third, fourth, fifth,
                              LayerNumber(element.layer), element.width, element.rotation,
                              element.flags & kAllElements, element.link});
  return element.kind == ElementKind::kText ? line + " " + element.text : line;
}

SymbolElement ReadElement(RecordReader& reader) {
  SymbolElement element{.kind = static_cast<ElementKind>(reader.TakeNumber())};
  // Reading goes on after a failure, but on an empty reader, so the fields below become 0.
  if (!IsElementKind(element.kind)) reader.Fail();
  const bool is_text = element.kind == ElementKind::kText;

  ElementNumbers numbers;
  for (int& number : numbers) number = reader.TakeNumber();
  SetGeometry(element, numbers);
  element.layer = LayerOf(reader.TakeNumber(0, kLayerCount - 1));
  element.width = reader.TakeByte();
  // Only a text may be rotated, by 0 to 3; for other kinds the field must be 0.
  element.rotation = reader.TakeNumber(0, is_text ? 3 : 0);
  element.flags = reader.TakeNumber(0, kAllElements);
  element.link = reader.TakeNumber();

  if (is_text) {
    // The length stands right behind the text's geometry numbers. If it is out of range, the
    // reader is emptied first, and TakeBytes then gives an empty string even for a negative count.
    const int length = numbers[GeometryCount(ElementKind::kText)];
    if (length < 0 || std::cmp_greater(length, kTextBufferSize)) reader.Fail();
    element.text = reader.TakeBytes(length);
  }
  reader.EndLine();
  return element;
}

}  // namespace

std::string SymbolFileBytes(const StoredSymbol& symbol) {
  std::string bytes;
  const auto write = [&](std::string_view line) { bytes.append(line).append(kLineEnd); };

  write(kSignature);
  write(TextRecord(kName, TrimmedRight(symbol.name)));
  for (const StoredPad& pad : symbol.pads) write(PadLine(pad));
  for (const auto& [index, element] : symbol.elements) write(ElementLine(element));
  write(kEnd);
  return bytes;
}

std::optional<StoredSymbol> ParseSymbolFile(std::string_view bytes) {
  RecordReader reader(bytes);
  if (!reader.Opens(kSignature)) return std::nullopt;
  reader.EndLine();
  if (!reader.Opens(kName)) return std::nullopt;

  StoredSymbol symbol{.name = PaddedName(reader.TakeRestOfLine())};
  while (reader.Opens(kPad)) {
    if (!InsertNumbered(symbol.pads, kAppend, ReadPad(reader))) return std::nullopt;
  }
  // Indices are given afresh: elements saved from 2, 5 and 9 come back as 1, 2 and 3. The limit is
  // tested before Opens, so a surplus element record stays unread and fails the test for END.
  for (int index = 1; index <= kLongestList && reader.Opens(kElement); ++index) {
    symbol.elements[index] = ReadElement(reader);
    symbol.elements[index].index = index;
  }
  // This also catches a failure in the records above, since an emptied reader opens nothing. END
  // needs no line end behind it.
  if (!reader.Opens(kEnd)) return std::nullopt;
  return symbol;
}

}  // namespace etchwork::host
