/*
 * Checks what outlives a program when another takes over, and what the caller gets back when that
 * fails. In most tests, lambdas in a Journey's program table run until they chain, end, throw or
 * wait for a key; the test then plays script lines and looks at the machine from outside. The last
 * test gives files instead and reads the kernel that starts from them.
 */
#include <stdexcept>

#include "kernel/kernel_stub.h"
#include "support/journey.h"

namespace etchwork {
namespace {

using testing::HasSubstr;

// The loop has no exit, so a program that reaches it stays the current one while the script looks
// at it.
void WaitForKeys(Machine& machine) {
  while (true) machine.keyboard.ReadKeyBlocking();
}

TEST(Loader, AChainKeepsExtendedMemoryAndEndsTheTraps) {
  BlockHandle block = 0;
  bool trapped = false;
  const auto first = [&](Machine& machine) {
    block = machine.extended_memory.Allocate(1);
    machine.keyboard.TrapKey(kF10, [&] { trapped = true; });
    EXPECT_EQ(machine.programs.Chain("NOWHERE"), Error::kFileNotFound);
    // A chain that succeeds does not come back, and the failure is recorded only once its message
    // is complete, so this line reports nothing unless Chain returns. Blanks and letter case in
    // the name must not matter.
    ADD_FAILURE() << ErrorNumber(machine.programs.Chain(" SeCond.Exe  "));
  };
  Journey journey({.program = "FIRST", .programs = {{"FIRST", first}, {"SECOND", WaitForKeys}}});

  ASSERT_TRUE(journey.Play("expect program SECOND\nkey F10"));
  EXPECT_FALSE(trapped);
  EXPECT_EQ(journey.extended_memory().Bytes(block).size(), 1024);
}

TEST(Loader, AnEndShowsTheLastWordsAndThenTheStartMenuWithTheKernelIntact) {
  const auto fail = [](Machine& machine) {
    KernelStub binding(machine.resident_kernel);
    Kernel kernel(binding);
    kernel.SetParameter(kParamPrinter, 9);
    kernel.SetGraphicsMode(true);
    machine.screen.PrintLine("CANNOT CONTINUE");
    End(255);
  };
  Journey journey({.program = "FAIL", .programs = {{"FAIL", fail}}});

  ASSERT_TRUE(journey.Play(""));
  EXPECT_THAT(journey.ScreenText(), HasSubstr("CANNOT CONTINUE"));
  ASSERT_TRUE(journey.Play("key Space\nexpect program JOVANTIK"));
  EXPECT_EQ(journey.kernel().GetParameter(kParamPrinter), 9);
}

TEST(Loader, ADefectEndsOnlyItsProgramButFailsAJourney) {
  const auto crash = [](Machine&) { throw std::out_of_range("substr"); };
  Journey journey({.program = "CRASH", .programs = {{"CRASH", crash}}});

  EXPECT_EQ(journey.TryToPlay("key Space"), "Internal error in CRASH: substr");
  EXPECT_EQ(journey.program(), "JOVANTIK");
}

TEST(Loader, AChildSharesTheDrivesAndGivesItsExitCode) {
  const auto child = [](FileSystem& files, TextScreen&, const std::vector<std::string>& arguments) {
    // Exit code 3 comes only after a successful write. A failed one gives 0, the same value the
    // parent puts in for a missing result, so both fail its check.
    if (files.WriteFile(arguments.at(0), "done")) End(3);
    return 0;
  };
  const auto parent = [](Machine& machine) {
    EXPECT_EQ(machine.programs.RunChild("child", {"C:\\CHILD.TMP"}).value_or(0), 3);
    EXPECT_FALSE(machine.programs.RunChild("PARENT", {}));
    EXPECT_EQ(machine.programs.Chain("CHILD"), Error::kFileNotFound);
    WaitForKeys(machine);
  };
  Journey journey({.program = "PARENT", .programs = {{"PARENT", parent}, {"CHILD", child}}});

  ASSERT_TRUE(journey.Play("expect program PARENT"));
  EXPECT_EQ(journey.Read("CHILD.TMP"), "done");
}

TEST(Journey, LookingAtTheKernelDoesNotDisturbTheWaitingProgram) {
  const auto echo = [](Machine& machine) {
    KernelStub binding(machine.resident_kernel);
    binding.PutKernelString("mine");
    machine.keyboard.ReadKeyBlocking();
    // The script expects "mine0": the string put before the wait, then status 0, although the test
    // has meanwhile read another string and failed to load a menu part.
    machine.screen.Print(binding.GetKernelString() + std::to_string(binding.event().status));
    WaitForKeys(machine);
  };
  Journey journey({.program = "ECHO", .programs = {{"ECHO", echo}}});

  ASSERT_TRUE(journey.Play(""));
  EXPECT_EQ(journey.kernel().GetSystemString(SystemString::kDataDirectory), "C:\\DATA\\");
  EXPECT_FALSE(journey.kernel().LoadMenuPart(MenuPart::kMenus, "NONE.MEN"));
  EXPECT_TRUE(journey.Play("key Enter\nexpect \"mine0\""));
}

TEST(HostStart, LoadsTheSelectedApertureTable) {
  // A_PER.PRM names the table MINE, so row 7 of MINE.APT must give 44 in the line column.
  Journey journey(
      {.files = {{"A_PER.PRM", "MINE\r\n"}, {"MINE.APT", "7,44,0,0\r\n999,0,0,0\r\n"}}});
  EXPECT_EQ(journey.kernel().GetApertureEntry(7, ApertureColumn::kLine), 44);
}

}  // namespace
}  // namespace etchwork
