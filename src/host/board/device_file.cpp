/*
 * Writes a device as lines of text that each open with a keyword, and reads them back. The
 * device's name comes first, then an optional prefix, an optional layout, any number of groups,
 * and the end line. ElementLines and ReadElement handle one layout or group together with the
 * lines that belong to it. The reader asks for the keywords in this fixed order, so a block out of
 * place makes the parse fail.
 */
#include "host/board/device_file.h"

#include "host/board/names.h"
#include "host/board/numbered_list.h"
#include "host/board/record_lines.h"
#include "platform/text_reader.h"

namespace etchwork::host {
namespace {

constexpr std::string_view kDevice = "DEVICE";
constexpr std::string_view kPrefix = "PREFIX";
constexpr std::string_view kLayout = "LAYOUT";
constexpr std::string_view kGroup = "GROUP";
constexpr std::string_view kLabel = "LABEL";
constexpr std::string_view kValues = "VALUES";
constexpr std::string_view kPin = "PIN";
constexpr std::string_view kEnd = "END";

std::string ElementLines(std::string_view keyword, const StoredDeviceElement& element) {
  std::string lines = TextRecord(keyword, element.symbol_name) + kLineEnd;
  if (!element.label.empty()) lines += TextRecord(kLabel, element.label) + kLineEnd;
  // Values that are all at their default get no line, and the reader then leaves them at that
  // default.
  if (element.values != GroupValues{}) {
    lines += kValues;
    for (const int value : element.values) lines += " " + std::to_string(value);
    lines += kLineEnd;
  }
  for (const DevicePin& pin : element.pins) {
    lines += NumberRecord(kPin, {pin.pad, pin.flags, pin.supply, pin.swap_level}) + kLineEnd;
  }
  return lines;
}

// An element has no closing mark: it ends at the first line that opens with none of its keywords,
// and that line is left to the caller. Its own lines may come in any order.
StoredDeviceElement ReadElement(RecordReader& reader, bool is_group) {
  StoredDeviceElement element{.symbol_name = BareName(reader.TakeRestOfLine())};
  while (true) {
    if (reader.Opens(kLabel)) {
      element.SetLabel(reader.TakeRestOfLine());
    } else if (is_group && reader.Opens(kValues)) {
      for (int& value : element.values) value = reader.TakeNumber();
      reader.EndLine();
    } else if (reader.Opens(kPin)) {
      // Braces evaluate their contents from left to right, so the four numbers are taken in the
      // order in which ElementLines writes them. Parentheses would not promise that.
      const DevicePin pin{reader.TakeNumber(), reader.TakeNumber(), reader.TakeNumber(),
                          reader.TakeNumber()};
      reader.EndLine();
      // A pin that the list refuses is noted in the reader, since this function returns an element
      // and not a success.
      if (!InsertNumbered(element.pins, kAppend, pin)) reader.Fail();
    } else {
      return element;
    }
  }
}

}  // namespace

std::string DeviceFileBytes(const StoredDevice& device) {
  // The name is held padded, so the blanks are dropped here and put back by PaddedName in
  // ParseDeviceFile.
  std::string bytes = TextRecord(kDevice, TrimmedRight(device.name)) + kLineEnd;
  if (!device.prefix.empty()) bytes += TextRecord(kPrefix, device.prefix) + kLineEnd;
  if (device.layout) bytes += ElementLines(kLayout, *device.layout);
  for (const StoredDeviceElement& group : device.groups) bytes += ElementLines(kGroup, group);
  return bytes.append(kEnd).append(kLineEnd);
}

std::optional<StoredDevice> ParseDeviceFile(std::string_view bytes) {
  RecordReader reader(bytes);
  if (!reader.Opens(kDevice)) return std::nullopt;

  StoredDevice device{.name = PaddedName(reader.TakeRestOfLine())};
  if (reader.Opens(kPrefix)) device.SetPrefix(reader.TakeRestOfLine());
  if (reader.Opens(kLayout)) device.layout = ReadElement(reader, /*is_group=*/false);
  while (reader.Opens(kGroup)) {
    // Groups are appended in file order, so each keeps its position. One that the list refuses
    // ends the parse at once.
    if (!InsertNumbered(device.groups, kAppend, ReadElement(reader, /*is_group=*/true))) {
      return std::nullopt;
    }
  }
  // The end line is required, so a file cut off between two lines is not taken for a smaller
  // device.
  if (!reader.Opens(kEnd)) return std::nullopt;
  return device;
}

}  // namespace etchwork::host
