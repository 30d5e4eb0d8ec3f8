// The check processor for use from a shell, with Linux paths:
//
//   bofriman P=pads.bin T=traces.bin E=errors.bin GP=8 GX=8 GT=8

#include "check/processor/bofriman.h"
#include "platform/linux_files.h"

int main(int argc, char** argv) {
  etchwork::LinuxFiles files;
  return etchwork::check::CheckMain(files, {argv + 1, argv + argc});
}
