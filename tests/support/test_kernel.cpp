/*
 * Gives drive C: its two directories, then makes the attachment, in time for TestKernel to build
 * its Kernel base on it.
 */
#include "support/test_kernel.h"

#include "kernel/kernel_stub.h"
#include "modules/kernel_gateway.h"

namespace etchwork {

TestHost::TestHost(Convention convention) {
  std::filesystem::create_directory(home.path() / "DATA");
  std::filesystem::create_directory(home.path() / "LIB");

  if (convention == Convention::kByValue) {
    attachment = std::make_unique<KernelStub>(host_kernel);
  } else {
    attachment = std::make_unique<KernelGateway>(host_kernel);
  }
}

}  // namespace etchwork
