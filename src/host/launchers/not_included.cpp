// The notice that stands in for the programs which the suite does not have.

#include "host/launchers/launchers.h"
#include "modules/hand_over.h"

namespace etchwork::host {
namespace {

constexpr TextPosition kNoticePosition{12, 20};

// Where that program would have gone when it was done.
std::string FollowingProgram(Kernel& kernel, std::string_view name) {
  std::string editor(EditorOfSide(kernel));
  if (name == "TEMBROK") return TakeReturnProgram(kernel).value_or(editor);
  if (name == "MESKODRA") return TakeReturnProgram(kernel).value_or("JOVANTIK");
  if (name == "PALDREVI") return "LAYOUT";
  if (name == "WOBRIN") return "SIRMAK";
  if (name == "NUBRELIK" || name == "SCHEMA") return "JOVANTIK";
  if (name == "VINDAROS" || name == "MELSTOKA") kernel.SetParameter(kParamSymbolEditCaller, 0);
  return editor;
}

}  // namespace

void RunNotIncluded(Machine& machine, std::string_view name) {
  Frame frame(machine, {.name = name});
  frame.LeaveGraphics();
  frame.screen.PrintAt(kNoticePosition, std::string(name) + " is not included. Strike any key",
                       kTitleColours);
  frame.keyboard.ReadKeyBlocking();

  frame.kernel.SetParameter(kParamRedrawPending, 1);
  frame.ChainProgram(FollowingProgram(frame.kernel, name));
}

}  // namespace etchwork::host
