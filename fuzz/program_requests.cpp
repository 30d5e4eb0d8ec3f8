// The parameter and request files that the programs read through their frame, each given the same
// bytes: the plot programs' settings and batch requests, the library's set-up file, the pick-and-
// place choices. The suite runs in process with a program of its own, which reads them all at each
// key and then waits for the next.

#include <string>

#include "editing/dimensions/dimension_settings.h"
#include "exchange/pick_and_place/pick_options.h"
#include "fuzz/harness.h"
#include "library/setup_file.h"
#include "modules/frame.h"
#include "plotting/drill/drill_parameters.h"
#include "plotting/generic_plot/layer_selection.h"
#include "plotting/pen_plot/pen_parameters.h"
#include "postprocess/frame/batch_request.h"
#include "postprocess/frame/job_parameters.h"
#include "support/headless_suite.h"

namespace etchwork::fuzzing {
namespace {

// These go to the program directory. The two files named after the board FUZZ go to the data
// directory instead.
constexpr const char* kProgramFiles[] = {
    "POSTP.PRM", "DRILL.PRM",  "PLOTT.PRM",  "TARVEN.PRM", "DIM.PRM",    "TOLVIK.PRM",
    "SETUP.PRM", "PLTFRM.PRM", "FLMFRM.PRM", "TARVEN.RQT", "BOLMIR.RQT", "FIRNAK.RQT",
};

// Writes the input under every name first and reads afterwards, so no reader meets bytes left over
// from an earlier input.
void ReadEveryFile(Frame& frame, std::string_view bytes) {
  const std::string programs = frame.kernel.GetSystemString(SystemString::kProgramDirectory);
  const std::string boards = frame.kernel.GetSystemString(SystemString::kDataDirectory);
  // The name is appended as it is, so the directory string has to end with its own separator.
  for (const char* name : kProgramFiles)
    static_cast<void>(frame.files.WriteFile(programs + name, bytes));
  static_cast<void>(frame.files.WriteFile(boards + "FUZZ.TVR", bytes));
  static_cast<void>(frame.files.WriteFile(boards + "FUZZ.BMR", bytes));

  static_cast<void>(postprocess::ReadPostParameters(frame));
  static_cast<void>(plotting::ReadDrillParameters(frame));
  static_cast<void>(plotting::ReadPenParameters(frame));
  static_cast<void>(plotting::generic::ReadLayerSelection(frame));
  static_cast<void>(editing::dimensions::ReadDimensionSettings(frame));
  static_cast<void>(exchange::ReadPickOptions(frame));
  static_cast<void>(library::ReadSetupDirectories(frame));
  static_cast<void>(postprocess::ReadGenericPlotRequest(frame));
  static_cast<void>(postprocess::ReadPenPlotRequest(frame));
  static_cast<void>(postprocess::ReadPrinterPlotRequest(frame));
  // This request is built here and not taken from the input, so both set-up readers run whatever
  // the request files held. It names the board FUZZ in the data directory, like the two files
  // written there.
  const postprocess::PlotRequest request{.board = "FUZZ", .directory = boards, .file_name = "FUZZ"};
  static_cast<void>(postprocess::ReadGenericPlotSetup(frame, request));
  static_cast<void>(postprocess::ReadPenPlotSetup(frame, request));
}

// The program's lambda holds a pointer to this object, so a Rig must not be copied or moved once
// made. The input stands before the suite, so it is constructed first and destroyed last, and
// outlives the program that reads it.
struct Rig {
  std::string input;
  HeadlessSuite suite{
      {.program = "FUZZ", .programs = {{"FUZZ", ProgramEntry([this](Machine& machine) {
                                          Frame frame(machine, {.name = "FUZZ"});
                                          // The program never returns: one frame serves every
                                          // input, and each key sets off exactly one pass over the
                                          // files.
                                          for (;;) {
                                            static_cast<void>(machine.keyboard.ReadKeyBlocking());
                                            ReadEveryFile(frame, input);
                                          }
                                        })}}}};
};

}  // namespace
}  // namespace etchwork::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  // Starting the suite once spares that cost for each later input, but whatever state the program
  // keeps carries over from one input to the next.
  static fuzzing::Rig rig;
  // The bytes have to be in place before the key is played, because the key is what makes the
  // program read them.
  rig.input = fuzzing::Bytes(data, size);
  // Any key would do, since the program ignores which one it gets.
  if (const auto failure = rig.suite.TryToPlay("key A\n")) {
    std::fprintf(stderr, "%s\n", failure->c_str());
    // A script that fails becomes a crash here, so that the fuzzer keeps the input that caused it.
    std::abort();
  }
  return 0;
}
