// The integrity word says which side was changed since board and schematic last agreed. A board
// that was never annotated has none.
#pragma once

#include <optional>
#include <string>

#include "modules/frame.h"

namespace etchwork {

inline constexpr int kSchematicChanged = 4;
inline constexpr int kLayoutChanged = 8;

std::optional<int> ReadIntegrityWord(Kernel& kernel);
void WriteIntegrityWord(Kernel& kernel, int word);

// Every command that changes the board says so; MarkIntegrityWord later turns that into the bit of
// the side.
void NoteBoardChanged(Kernel& kernel);
void MarkIntegrityWord(Kernel& kernel);

// Warns when the other side has changes that this one has not seen.
void AnnotationWarning(Frame& frame);
std::string AnnotationWarningText(Kernel& kernel);  // Empty when there is nothing to warn of.

}  // namespace etchwork
