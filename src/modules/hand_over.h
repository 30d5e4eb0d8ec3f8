// What programs leave in the kernel for the one they chain to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/frame.h"

namespace etchwork {

// "LAYOUT", or "SCHEMA" on the schematic side.
std::string_view EditorOfSide(Kernel& kernel);

// The return-program slot. Taking the name, which comes without its padding, deletes the slot.
void SetReturnProgram(Kernel& kernel, std::string_view program);
std::optional<std::string> TakeReturnProgram(Kernel& kernel);

enum class Utility {
  kNone = 0,
  kLoadBoard = 1,
  kFiles = 3,
  kSaveSymbols = 5,
  kLibrary = 8,
  kDeviceFiles = 11
};

// A job for KALFERN.
struct UtilitiesRequest {
  std::string continue_with;
  Utility utility = Utility::kNone;
  std::vector<std::string> arguments;  // Up to nine, of eight characters at most.
  int a = 0;
  int b = 0;
  int d = 0;
};

// Runs the chain prelude too. Without KALFERN it goes straight on to `continue_with`.
[[noreturn]] void ChainUtilities(Frame& frame, const UtilitiesRequest& request);

// KALFERN's side of it: all nine arguments, and the names without their padding.
std::optional<UtilitiesRequest> ReadUtilitiesRequest(Kernel& kernel);

// At the start of a program that sends requests: one of these two. No answer reads as zeros.
void ClearUtilitySlots(Kernel& kernel);
SlotElement ReadUtilitiesAnswer(Kernel& kernel);

// Where the symbol editor goes when it is done: the values of ParamSymbolEditReturn.
enum class SymbolEditReturn { kLibrary = 0, kCaller = 1, kGenericPlot = 2, kPostprocessing = 3 };

// Sets everything up for RAVOTS to pass that symbol straight on to the symbol editor.
void PrepareDirectSymbolEdit(Kernel& kernel, SymbolId symbol, SymbolEditReturn afterwards);

}  // namespace etchwork
