// A resident kernel with an empty board and no program, for testing typed calls and what is built
// on them. It is a Kernel, so a fixture may simply hold one: `TestKernel kernel;`.
#pragma once

#include <memory>

#include "host/services/host_kernel.h"
#include "kernel/kernel.h"
#include "platform/drives.h"
#include "support/temporary_directory.h"

namespace etchwork {

enum class Convention { kByValue, kByReference };

// What stands behind a TestKernel. Drive C: is empty but for the directories DATA and LIB.
struct TestHost {
  explicit TestHost(Convention convention);

  TemporaryDirectory home;
  Drives files{home.path()};
  TextScreen screen;
  host::KernelState state{files, screen};
  host::HostKernel host_kernel{state};
  std::unique_ptr<Binding> attachment;
};

// There is no front end: push the user's actions into `state.input`.
class TestKernel : public TestHost, public Kernel {
 public:
  explicit TestKernel(Convention convention = Convention::kByReference)
      : TestHost(convention), Kernel(*attachment) {}
};

}  // namespace etchwork
