/*
 * Takes the items of a text file one after another and notes a failure instead of stopping, so
 * that a caller can read to the end and ask ok() once.
 */
#include "postprocess/frame/item_reader.h"

#include "platform/text.h"

namespace etchwork::postprocess {

ItemReader::ItemReader(FileSystem& files, std::string_view path)
    : reader_(Take(files.ReadFile(path))) {}

double ItemReader::Number() { return Take(reader_.ReadNumberItem()); }

int ItemReader::Integer(int least, int greatest) {
  const int value = Take(reader_.ReadIntegerItem());
  Require(value >= least && value <= greatest);
  // A refused value still comes back within the bounds, so it can be cast or stored before ok() is
  // looked at. With bounds 0 and 15, a 20 gives 15 and fails the file.
  return std::clamp(value, least, greatest);
}

std::string ItemReader::Text() { return Take(reader_.ReadTextItem()); }

std::string ItemReader::Line() { return Take(reader_.ReadLine()); }

std::string ItemReader::Name() {
  std::string name = CutAtBlank(Text());
  Require(!name.empty() && IsPlainName(name));
  return name;
}

}  // namespace etchwork::postprocess
