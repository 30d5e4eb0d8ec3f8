// The check processor for use from a shell, with Linux paths:
//
//   bofriman P=pads.bin T=traces.bin E=errors.bin GP=8 GX=8 GT=8

#include <iostream>
#include <string_view>

#include "check/processor/bofriman.h"
#include "platform/linux_files.h"

namespace {

constexpr char kUsage[] =
    "usage: bofriman [PARAMETER-FILE]   (without one: check.prm)\n"
    "       bofriman WORD WORD...       (P=PADS T=TRACES E=ERRORS GP=MILS GX=MILS GT=MILS)\n";

// Shown with exit code 1 alone, when no report could be written. A run that writes one is silent.
constexpr char kNoReport[] =
    "bofriman: no report written: the parameter file cannot be read, names no error file (E=),\n"
    "          or the error file cannot be written\n";

bool AsksForHelp(int argc, char** argv) {
  if (argc != 2) return false;
  const std::string_view argument = argv[1];
  return argument == "--help" || argument == "-h";
}

}  // namespace

int main(int argc, char** argv) {
  if (AsksForHelp(argc, argv)) {
    std::cout << kUsage;
    return 0;
  }
  etchwork::LinuxFiles files;
  const int status = etchwork::check::CheckMain(files, {argv + 1, argv + argc});
  if (status != 0) std::cerr << kNoReport << kUsage;
  return status;
}
