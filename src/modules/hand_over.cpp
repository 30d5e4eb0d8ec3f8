/*
 * Passes names and jobs between programs through kernel slots and parameters, which outlast the
 * program that sets them. A request for KALFERN is one slot, whose name is the program to continue
 * with and whose element holds the numbers, followed by nine slots whose names are the arguments.
 * ChainUtilities writes that layout and ReadUtilitiesRequest reads it back, so the two must change
 * together. The answer is read from the element of the same request slot.
 */
#include "modules/hand_over.h"

#include "modules/units.h"
#include "platform/text.h"

namespace etchwork {
namespace {

constexpr int kUtilitiesArgumentSlots = 9;

// Counted from 0.
SlotId ArgumentSlot(int index) { return SlotId(kUtilitiesRequestSlot.number() + 1 + index); }

// Keeps a missing slot (no value) apart from a slot with a blank name (an empty string).
std::optional<std::string> SlotName(Kernel& kernel, SlotId id) {
  const auto slot = kernel.FindSlot(id);
  if (!slot) return std::nullopt;
  return TrimmedRight(slot->name);
}

[[noreturn]] void ReturnFromUtilities(Frame& frame, std::string_view continue_with) {
  ClearUtilitySlots(frame.kernel);
  frame.ChainProgram(continue_with);
}

}  // namespace

std::string_view EditorOfSide(Kernel& kernel) {
  return IsSchematicSide(kernel) ? "SCHEMA" : "LAYOUT";
}

void SetReturnProgram(Kernel& kernel, std::string_view program) {
  kernel.CreateSlot(kReturnProgramSlot, program);
}

// The name is copied out before the slot goes, so a second call finds nothing unless the name was
// set again.
std::optional<std::string> TakeReturnProgram(Kernel& kernel) {
  auto program = SlotName(kernel, kReturnProgramSlot);
  kernel.DeleteSlot(kReturnProgramSlot);
  return program;
}

void ChainUtilities(Frame& frame, const UtilitiesRequest& request) {
  Kernel& kernel = frame.kernel;
  // The prelude is run here because the chain to KALFERN below goes directly through Programs and
  // not through ChainProgram.
  frame.RunChainPrelude();

  kernel.CreateSlot(kUtilitiesRequestSlot, request.continue_with);
  // The utility travels as its number in c, so kFiles is sent as 3; ReadUtilitiesRequest casts it
  // back.
  kernel.PutSlotElement(
      kUtilitiesRequestSlot,
      {.a = request.a, .b = request.b, .c = static_cast<int>(request.utility), .d = request.d});
  std::vector<std::string> arguments = request.arguments;
  // Missing arguments become empty strings, so all nine slots are written and none keeps an
  // argument of an earlier request.
  arguments.resize(kUtilitiesArgumentSlots);
  for (int index = 0; index < kUtilitiesArgumentSlots; ++index) {
    kernel.CreateSlot(ArgumentSlot(index), arguments[index]);
  }

  // Chain comes back only if KALFERN could not be started. Its error is dropped on purpose: the
  // slots are cleared, as nobody will read them, and the program to continue with is started
  // instead.
  static_cast<void>(frame.programs.Chain("KALFERN"));
  ReturnFromUtilities(frame, request.continue_with);
}

std::optional<UtilitiesRequest> ReadUtilitiesRequest(Kernel& kernel) {
  // The request slot alone decides whether there is a job. If it exists without an element, the
  // numbers read as 0 and the utility as kNone.
  const auto continue_with = SlotName(kernel, kUtilitiesRequestSlot);
  if (!continue_with) return std::nullopt;

  const SlotElement job = kernel.GetSlotElement(kUtilitiesRequestSlot, 1).value_or(SlotElement{});
  UtilitiesRequest request{.continue_with = *continue_with,
                           .utility = static_cast<Utility>(job.c),
                           .a = job.a,
                           .b = job.b,
                           .d = job.d};
  for (int index = 0; index < kUtilitiesArgumentSlots; ++index) {
    request.arguments.push_back(SlotName(kernel, ArgumentSlot(index)).value_or(""));
  }
  return request;
}

void ClearUtilitySlots(Kernel& kernel) {
  kernel.DeleteSlot(kUtilitiesRequestSlot);
  for (int index = 0; index < kUtilitiesArgumentSlots; ++index) {
    kernel.DeleteSlot(ArgumentSlot(index));
  }
}

// Reads the element before deleting the slot that holds it. Whoever needs the answer must keep the
// returned copy, since a second call gives zeros.
SlotElement ReadUtilitiesAnswer(Kernel& kernel) {
  const auto answer = kernel.GetSlotElement(kUtilitiesRequestSlot, 1);
  kernel.DeleteSlot(kUtilitiesRequestSlot);
  return answer.value_or(SlotElement{});
}

void PrepareDirectSymbolEdit(Kernel& kernel, SymbolId symbol, SymbolEditReturn afterwards) {
  const auto& settings = kParamSymbolEditorSettings;
  kernel.SetParameter(settings.conductor_width_index, 3);
  kernel.SetParameter(settings.conductor_layer, LayerNumber(Layer::kComponent));
  kernel.SetParameter(settings.outline_width, 0);
  kernel.SetParameter(settings.outline_layer, LayerNumber(Layer::kComponentPrint));
  kernel.SetParameter(settings.text_size, 1);
  // The symbol's number is stored as a word, unlike the plain parameters around it, so it has to
  // be read back as a word too.
  kernel.SetParameterWord(kParamSymbolEditId, symbol.number());
  kernel.SetParameter(kParamSymbolEditReturn, static_cast<int>(afterwards));
}

}  // namespace etchwork
