// An aperture table with D-codes for 23 sizes only, as tables of old were, so that most sizes of a
// board have none: for the tests of what becomes of such sizes. The shipped table has them all.
#pragma once

#include <string>
#include <utility>

namespace etchwork {

inline const std::pair<const std::string, std::string> kFewSizesTable{
    "C:\\STANDARD.APT",
    "5,10,0,0\r\n8,11,0,0\r\n10,30,0,0\r\n12,31,0,0\r\n13,12,0,0\r\n15,32,0,0\r\n16,13,0,0\r\n"
    "20,14,0,0\r\n25,33,0,0\r\n30,15,0,0\r\n40,34,70,0\r\n50,16,71,0\r\n55,0,20,29\r\n"
    "59,0,27,0\r\n60,0,36,0\r\n62,17,21,72\r\n75,18,22,0\r\n86,0,73,0\r\n100,19,23,0\r\n"
    "125,0,24,0\r\n150,35,25,0\r\n200,0,26,0\r\n999,0,0,0\r\n"};

}  // namespace etchwork
