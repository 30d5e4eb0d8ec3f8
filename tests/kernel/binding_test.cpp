// The two ways into the kernel: what each passes, what each gives back, and what is refused.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "support/test_kernel.h"

namespace etchwork {
namespace {

class Conventions : public testing::TestWithParam<Convention> {
 protected:
  // Declared before binding_, which is initialised from it, since members are set up in this
  // order. Each test gets a kernel of its own, made with the convention the suite is run with.
  TestKernel kernel_{GetParam()};
  Binding& binding_ = kernel_.binding();
};

// Codes that no program calls, and numbers that name no service, answer with a failure.
TEST_P(Conventions, ACodeThatNoProgramCallsIsRefused) {
  const std::pair<Service, int> uncalled[] = {
      {Service::kSystemString, 2},
      {Service::kDisplayOp, 1},
      {Service::kDisplayOp, 7},
      {Service::kDisplayOp, 63},
      {Service::kMenuOp, 4},
      {Service::kMenuOp, 14},
      {Service::kSpoolerOp, 2},
      {Service::kTextOp, 2},
      {Service::kSymbolOp, 5},
      {Service::kComponentOp, 7},
      {Service::kTraceOp, 3},
      {Service::kDeviceOp, 5},
      {Service::kSchematicComponentOp, 2},
      {Service::kNetOp, 3},
      {Service::kViaOp, 2},
      {Service::kPageOp, 2},
      {static_cast<Service>(9), 0},
      {static_cast<Service>(15), 0},
      {static_cast<Service>(20), 0},
  };
  for (const auto& [service, code] : uncalled) {
    // Stored afresh for each pair, so the last check shows that this very call left the string
    // alone, whatever earlier calls did.
    binding_.PutKernelString("KEPT");
    EXPECT_NE(binding_.Ask(service, code), 0) << static_cast<int>(service) << ", " << code;
    EXPECT_NE(binding_.event().status, 0) << static_cast<int>(service) << ", " << code;
    EXPECT_EQ(binding_.GetKernelString(), "KEPT");
  }
}

TEST_P(Conventions, AParameterComesBackAsTheAnswerAndLeavesStatusAlone) {
  // The lookup leaves a failure in the status, which must outlive the parameter calls below. Their
  // answer is the value itself, and 0 is a proper one.
  kernel_.FindSlot(SlotId{2013});
  ASSERT_NE(binding_.event().status, 0);

  binding_.Ask(Service::kSetParameterWord, 970, 0x3B61);
  // A word covers two byte parameters, low byte first: 0x3B61 at 970 puts 0x61 in 970 and 0x3B in
  // 971.
  EXPECT_EQ(binding_.Ask(Service::kGetParameter, 970) & 0xFF, 0x61);
  EXPECT_EQ(binding_.Ask(Service::kGetParameter, 971) & 0xFF, 0x3B);
  binding_.Ask(Service::kSetParameterWord, 970, 0);
  EXPECT_EQ(binding_.Ask(Service::kGetParameterWord, 970), 0);
  EXPECT_EQ(binding_.Ask(Service::kGetParameter, 971), 0);
  EXPECT_NE(binding_.event().status, 0);
}

INSTANTIATE_TEST_SUITE_P(, Conventions,
                         testing::Values(Convention::kByValue, Convention::kByReference));

// By reference the count comes last and counts the code; a list without the right one is refused.
TEST(ByReference, TheCountMustBeThatOfTheArgumentsBeforeIt) {
  TestKernel kernel(Convention::kByReference);
  const auto redraw = [&](Word count) {
    // The code 12 and its two arguments make a count of 3. The call gets addresses, so both arrays
    // must live until it returns.
    std::array<Word, 4> values{12, 1, 1, count};
    const std::array<Word*, 4> addresses{&values[0], &values[1], &values[2], &values[3]};
    kernel.host_kernel.CallByReference(Service::kDisplayOp, addresses);
    return kernel.binding().event().status;
  };
  EXPECT_EQ(redraw(3), 0);
  // 2 leaves out an argument, and 4 counts the count itself.
  for (const Word wrong : {2, 4, 0, -1}) EXPECT_NE(redraw(wrong), 0) << wrong;

  Word byte = 10;
  Word answer = -1;
  // No count here: the second address receives the answer. It starts at -1, so 20 can only have
  // been written by the call.
  const std::array<Word*, 2> get{&byte, &answer};
  kernel.SetParameter(kParamViewZoom, 20);
  kernel.host_kernel.CallByReference(Service::kGetParameter, get);
  EXPECT_EQ(answer, 20);
  kernel.host_kernel.CallByReference(Service::kGetParameter, {});
  EXPECT_NE(kernel.binding().event().status, 0);
}

}  // namespace
}  // namespace etchwork
