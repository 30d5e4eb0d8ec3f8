// Numbers as they lie in binary files: words low byte first, reals in Microsoft Binary Format.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace etchwork {

// The low 16 bits as two bytes.
std::string PackWord(int value);

// The signed word at `offset`. Bytes beyond the end count as zeros.
int UnpackWord(std::string_view bytes, std::size_t offset = 0);

// Four bytes. A value too small for the format gives 0, one too large kOverflow.
Result<std::string> PackReal(double value);

// The real at `offset`. Bytes beyond the end count as zeros.
float UnpackReal(std::string_view bytes, std::size_t offset = 0);

}  // namespace etchwork
