/*
 * Copies the arguments into local variables and hands the kernel their addresses, so what the
 * kernel writes there does not reach the caller's values.
 */
#include "modules/kernel_gateway.h"

#include <array>

namespace etchwork {

Word KernelGateway::Enter(Service service, std::span<const Word> arguments) {
  std::array<Word, kMostArguments> variables;
  std::array<Word*, kMostArguments> addresses;
  std::size_t count = 0;
  const auto pass = [&](Word value) {
    variables[count] = value;
    addresses[count] = &variables[count];
    ++count;
  };

  for (const Word argument : arguments) pass(argument);
  if (TakesCount(service)) pass(static_cast<Word>(arguments.size()));
  // The result variable must be passed last, since the return below reads it from the last place
  // used.
  if (TakesVariable(service)) pass(0);

  resident().CallByReference(service, {addresses.data(), count});
  return TakesVariable(service) ? variables[count - 1] : event().status;
}

}  // namespace etchwork
