// The resident kernel at the level of numbers: services, 16-bit arguments, registered variables.
// The host implements this. Programs never use it directly, but through the typed calls of Kernel.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/numbers.h"

namespace etchwork {

// The services that take numbers. The others (6, 14, 16, 17, 24) take addresses or texts, and are
// functions of ResidentKernel.
enum class Service {
  kSystemString = 0,
  kSendDriverString = 1,
  kDisplayOp = 2,
  kSetParameter = 7,
  kGetParameter = 8,
  kMenuOp = 11,
  kCallModule = 12,
  kSpoolerOp = 13,
  kSetParameterWord = 18,
  kGetParameterWord = 19,
  kInitCaller = 21,
  kLoadModule = 22,
  kTextOp = 23,
  kSymbolOp = 25,
  kComponentOp = 26,
  kTraceOp = 27,
  kDeviceOp = 28,
  kSchematicComponentOp = 29,
  kNetOp = 30,
  kViaOp = 31,
  kPageOp = 32,
};

// Whether a call by reference ends with the count of the arguments before it.
constexpr bool TakesCount(Service service) {
  return service == Service::kDisplayOp || service == Service::kMenuOp ||
         service >= Service::kTextOp;
}

// Whether a call by reference ends with a variable that receives the answer.
constexpr bool TakesVariable(Service service) {
  return service == Service::kGetParameter || service == Service::kGetParameterWord;
}

// No call has more, its code and its count included.
inline constexpr std::size_t kMostArguments = 16;

inline constexpr std::size_t kTextBufferSize = 255;

// Filled by an event; other services leave their results here too.
struct EventResult {
  Word event_ready = 0;
  Word status = 0;  // 0 is success, found or more data.
  Word item = 0;
  Word menu = 0;
  Word item_value = 0;
  Word x = 0;
  Word y = 0;
};

// Filled by the database services. What the numbered fields mean depends on the call.
struct RecordResult {
  Word& status;  // The same variable as in EventResult.
  Word field1 = 0;
  Word field2 = 0;
  Word field3 = 0;
  Word field4 = 0;
  Word field5 = 0;
  Word flags = 0;
  Word field7 = 0;
  Word field8 = 0;
  Word field9 = 0;
  Word id = 0;
  Word field11 = 0;
  Word field12 = 0;
  Word next = 0;
  Word index = 0;
  Word next_index = 0;
};

class ResidentKernel {
 public:
  virtual ~ResidentKernel() = default;

  // Each gives back what was registered before (null for nothing), so that it can be put back.
  virtual EventResult* RegisterEventResult(EventResult* variables) = 0;
  virtual RecordResult* RegisterRecordResult(RecordResult* variables) = 0;
  virtual Word* RegisterFunctionKey(Word* variable) = 0;

  virtual void PutKernelString(std::string_view text) = 0;

  // Copies as much of the text buffer as fits, without a terminator, and gives that length.
  virtual std::size_t GetKernelString(std::span<char> receiver) = 0;

  // The two entries of a service. Where it has codes, the code is the first argument. By value the
  // answer is the status, or the parameter that was asked for. By reference a wrong count refuses
  // the call.
  virtual Word CallByValue(Service service, std::span<const Word> arguments) = 0;
  virtual void CallByReference(Service service, std::span<Word* const> arguments) = 0;
};

}  // namespace etchwork
