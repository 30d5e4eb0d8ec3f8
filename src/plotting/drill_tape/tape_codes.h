// The bytes of a drill tape: its numbers, its three codes, and the letters that people can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plotting/drill/drill_parameters.h"

namespace etchwork::plotting {

// In thousandths of an inch or ten-thousandths of a millimetre, rounded down.
int TapeUnits(double mils, const NumberFormat& format);

// What follows "X" or "Y". Nothing when the format has too few digits before its point.
std::optional<std::string> CoordinateText(int tape_units, const NumberFormat& format);

std::string FormatText(const NumberFormat& format);  // " 2. 4"
std::string CodeSetName(CodeSet code_set);

// Nothing when the code lacks one of the block's characters.
std::optional<std::string> EncodeBlock(std::string_view block, CodeSet code_set);
std::string BlankTape(int length, CodeSet code_set);

// The text as rows of holes that show its letters.
std::string InTapeFont(std::string_view text);

}  // namespace etchwork::plotting
