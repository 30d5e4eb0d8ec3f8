// The codes of TextOp. A numbered name is followed by that of its typed call.
#pragma once

namespace etchwork {

enum class TextCode {
  kCreateText = 0,
  kDeleteText = 11,
  kTextOp22 = 22,  // NextFlaggedText
  kTextOp25 = 25,  // PickText
  kSetTextFlags = 30,
  kTextOp31 = 31,  // SetTextTag
  kTextOp40 = 40,  // DrawFreeText
  kNextTextId = 50,
  kGetText = 51,
  kTextOp59 = 59,  // MeasureText
};

}  // namespace etchwork
