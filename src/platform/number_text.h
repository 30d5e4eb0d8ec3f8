// Numbers as the programs write them into messages and files, and as they read them back.
#pragma once

#include <string>
#include <string_view>

namespace etchwork {

// A blank or "-", then the digits: " 12", "-3".
std::string NumberText(int value);

// The same with at most seven significant digits, no zero before the point and exponent form from
// ten million on and for very small values: " .25", "-1.5E+07".
std::string NumberText(double value);

// The number rounded and right-aligned in a mask such as "####.###". One that does not fit comes
// whole, behind a "%".
std::string MaskText(std::string_view mask, double value);

// The number at the start of the text: blanks, a sign, digits, a point, an exponent after E or D.
// 0 when there is no digit. Always finite.
double TextValue(std::string_view text);

}  // namespace etchwork
