/*
 * Receives each call of a program, by value or by reference, and runs it against the shared
 * KernelState. CallByReference checks the argument list, copies the words and goes through
 * CallByValue, which either answers a parameter call directly or hands it to Serve and writes the
 * status. Results go to the variables the program has registered, or to spare ones if it has
 * registered none, so a service can write them without testing for null.
 */
#include "host/services/host_kernel.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "host/services/board_defaults.h"
#include "host/services/drawing.h"
#include "host/services/services.h"
#include "kernel/codes/menus.h"

namespace etchwork::host {
namespace {

constexpr Word kSucceeded = 0;
constexpr Word kFailed = 1;

constexpr char kFieldHelpFile[] = "FIELDS.CMT";

// The data slots are saved with the board; the rest of the menu calls, the screen, the system
// strings and the output drivers are not. Any other call may change the board.
bool MayChangeBoard(Service service, std::span<const Word> arguments) {
  switch (service) {
    case Service::kSystemString:
    case Service::kSendDriverString:
    case Service::kDisplayOp:
    case Service::kSpoolerOp:
    case Service::kInitCaller:
    case Service::kLoadModule:
      return false;
    case Service::kMenuOp:
      // Menu codes up to kSlotOp13 count as slot calls. A call without a code is counted too,
      // which costs a needless comparison at worst.
      return arguments.empty() || arguments.front() <= static_cast<Word>(MenuCode::kSlotOp13);
    default:
      return true;
  }
}

// Nothing for any other service. These four touch no registered variable, not even `Status`.
std::optional<int> ServeParameters(ParameterStore& parameters, Call& call) {
  // The result is empty only for other services, whose arguments stay untaken for Serve.
  switch (call.service()) {
    case Service::kGetParameter:
      return parameters.Get(ByteParameter{call.TakeNumber()});
    case Service::kGetParameterWord:
      return parameters.Get(WordParameter{call.TakeNumber()});
    case Service::kSetParameter: {
      // The parameter's number is taken in its own statement, ahead of the value, to fix the order
      // of the two.
      const ByteParameter byte{call.TakeNumber()};
      parameters.Set(byte, call.TakeNumber());
      return kSucceeded;
    }
    case Service::kSetParameterWord: {
      const WordParameter word{call.TakeNumber()};
      parameters.Set(word, call.TakeNumber());
      return kSucceeded;
    }
    default:
      return std::nullopt;
  }
}

bool Serve(KernelState& state, Call& call) {
  // clang-format off
  switch (call.service()) {
    case Service::kSystemString:         return ServeSystemString(state, call);
    case Service::kSendDriverString:     return ServeSendDriverString(state, call);
    case Service::kDisplayOp:            return ServeDisplayOp(state, call);
    case Service::kMenuOp:               return ServeMenuOp(state, call);
    case Service::kCallModule:           return ServeCallModule(state, call);
    case Service::kSpoolerOp:            return ServeSpoolerOp(state, call);
    case Service::kInitCaller:           return true;
    case Service::kLoadModule:           return ServeLoadModule(state, call);
    case Service::kTextOp:               return ServeTextOp(state, call);
    case Service::kSymbolOp:             return ServeSymbolOp(state, call);
    case Service::kComponentOp:          return ServeComponentOp(state, call);
    case Service::kTraceOp:              return ServeTraceOp(state, call);
    case Service::kDeviceOp:             return ServeDeviceOp(state, call);
    case Service::kSchematicComponentOp: return ServeSchematicComponentOp(state, call);
    case Service::kNetOp:                return ServeNetOp(state, call);
    case Service::kViaOp:                return ServeViaOp(state, call);
    case Service::kPageOp:               return ServePageOp(state, call);
    default:                             return false;
  }
  // clang-format on
}

// Whether the list ends with the count or the receiving variable that the service takes.
bool IsWellFormed(Service service, std::span<Word* const> arguments) {
  // CallByReference copies into an array of kMostArguments words, so a longer list must be refused
  // here.
  if (arguments.size() > kMostArguments) return false;
  if (arguments.empty()) return !TakesCount(service) && !TakesVariable(service);
  // The count doesn't include itself: three arguments are followed by a 3, making a list of four,
  // and 4 - 1 = 3.
  return !TakesCount(service) || *arguments.back() == std::ssize(arguments) - 1;
}

}  // namespace

HostKernel::HostKernel(KernelState& state) : state_(state) {
  state.input.GuardInterruptions([&state](const InputQueue::Routine& interruption) {
    // An interruption may make kernel calls and register variables of its own. The saver spans the
    // whole routine, so that the interrupted program gets its registers back.
    const SavedRegisters saved(state.registers);
    interruption();
  });
  EnsureBoardDefaults(state);
}

void HostKernel::BeginProgram() {
  state_.input.ForgetProgram();
  state_.hot_fields.Clear();
  ResetDrawing(state_);
}

void HostKernel::LearnFieldHelp(std::string_view program) {
  // The name is appended as it is, so the program directory must end in its separator.
  const std::string path = state_.system_strings[SystemString::kProgramDirectory] + kFieldHelpFile;
  state_.field_help = ReadFieldHelp(state_.files, path, program).help;
}

// Returns the variables registered before, so that a caller can put them back when it is done.
// Null sends results to the spare ones. The other two Register functions hand back the old pointer
// in the same way.
EventResult* HostKernel::RegisterEventResult(EventResult* variables) {
  return std::exchange(state_.registers.event, variables);
}

RecordResult* HostKernel::RegisterRecordResult(RecordResult* variables) {
  return std::exchange(state_.registers.record, variables);
}

Word* HostKernel::RegisterFunctionKey(Word* variable) {
  return std::exchange(state_.registers.function_key, variable);
}

void HostKernel::PutKernelString(std::string_view text) {
  // Longer text is cut at kTextBufferSize without an error.
  state_.registers.text = text.substr(0, kTextBufferSize);
}

std::size_t HostKernel::GetKernelString(std::span<char> receiver) {
  // Copies no more than the receiver holds and adds no terminating zero; the returned length is
  // the only mark of the end.
  return state_.registers.text.copy(receiver.data(), receiver.size());
}

Word HostKernel::CallByValue(Service service, std::span<const Word> arguments) {
  state_.input.EnterHostCall();

  Call call(service, arguments, event(), record(), state_.registers.text);
  // A parameter call returns the value itself and leaves before the status is written.
  if (const auto answer = ServeParameters(state_.parameters, call)) return LowWord(*answer);
  // Counted before serving and whatever the outcome, since a call that fails may already have
  // changed something.
  if (MayChangeBoard(service, arguments)) ++state_.board_changes;

  const bool succeeded = Serve(state_, call);
  // A status that the service has set itself wins over the plain 0 or 1, and the caller gets the
  // same word that is stored.
  return call.event.status = call.own_status.value_or(succeeded ? kSucceeded : kFailed);
}

void HostKernel::CallByReference(Service service, std::span<Word* const> arguments) {
  if (!IsWellFormed(service, arguments)) {
    // A malformed list reaches no service, and its receiving variable, if any, is left untouched.
    event().status = kFailed;
    return;
  }

  const bool has_tail = TakesCount(service) || TakesVariable(service);
  // Drops the trailing count or receiver, so a list of four passes on three values. IsWellFormed
  // has refused an empty list for such services, so this can't go below zero.
  const std::size_t count = arguments.size() - (has_tail ? 1 : 0);
  std::array<Word, kMostArguments> values;
  for (std::size_t index = 0; index < count; ++index) values[index] = *arguments[index];

  const Word answer = CallByValue(service, {values.data(), count});
  // Written last, so that a receiver that is also one of the arguments has been read before it is
  // overwritten.
  if (TakesVariable(service)) *arguments.back() = answer;
}

}  // namespace etchwork::host
