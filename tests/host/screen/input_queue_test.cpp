/*
 * Checks how the input queue hands keys, clicks and close requests to the kernel that polls it.
 * The tests put events straight into the queue held by the test kernel, then poll or read and look
 * at what is left. Order matters: a polled key lasts only until the next poll, and traps and the
 * closing question run inside such calls.
 */
#include "host/screen/input_queue.h"

#include <gtest/gtest.h>

#include "kernel/kernel_stub.h"
#include "support/test_kernel.h"

namespace etchwork::host {
namespace {

class Input : public testing::Test {
 protected:
  void PollWith(Key key) {
    input_.Push(key);
    kernel_.PollEvent();
  }
  int LastKey() { return kernel_.GetParameterWord(kParamLastKey); }

  TestKernel kernel_;
  InputQueue& input_ = kernel_.state.input;
};

TEST_F(Input, APolledKeyCanBeReadUntilTheNextPoll) {
  // The last key is a word with the scan code in its high byte: 20 * 256 = 5120 for Alt+T, 67 *
  // 256 = 17152 for F9.
  PollWith(AltKey('T'));
  EXPECT_EQ(LastKey(), 5120);

  PollWith(KeyOf('+'));
  EXPECT_TRUE(input_.KeyWaiting());
  kernel_.PollEvent();
  EXPECT_FALSE(input_.KeyWaiting());

  PollWith(KeyOf(kF9));
  EXPECT_EQ(LastKey(), 17152);
  EXPECT_FALSE(input_.KeyWaiting());
}

TEST_F(Input, OnlyABlockingReadThrowsClicksAway) {
  const auto click_then = [&](Key key) {
    input_.Push(Pointer{.in_view = Point{}});
    input_.Push(Button::kLeft);
    input_.Push(key);
  };

  click_then(KeyOf('a'));
  EXPECT_EQ(input_.ReadKey(), KeyOf('a'));
  // The read passed over the click queued before the key, so this poll still finds the click.
  EXPECT_TRUE(kernel_.PollEvent().ready);

  click_then(KeyOf('b'));
  input_.FlushKeys();
  EXPECT_FALSE(input_.KeyWaiting());
  EXPECT_TRUE(kernel_.PollEvent().ready);

  click_then(KeyOf(kF2));
  EXPECT_EQ(input_.ReadKeyBlocking(), KeyOf(kF2));
  EXPECT_FALSE(kernel_.PollEvent().ready);
}

TEST_F(Input, ATrapTakesItsKeyFromPollsAndReadsUntilTheProgramEnds) {
  int runs = 0;
  input_.TrapKey(kF10, [&] { ++runs; });

  PollWith(KeyOf(kF10));
  input_.Push(KeyOf(kF10));
  // The trap eats the key, so the read comes back empty. The blocking read below runs the trap a
  // third time and goes on to 'y'.
  EXPECT_FALSE(input_.ReadKey());
  input_.Push(KeyOf(kF10));
  input_.Push(KeyOf('y'));
  EXPECT_EQ(input_.ReadKeyBlocking(), KeyOf('y'));
  EXPECT_EQ(runs, 3);

  kernel_.host_kernel.BeginProgram();
  input_.Push(KeyOf(kF10));
  EXPECT_EQ(input_.ReadKey(), KeyOf(kF10));
}

TEST_F(Input, ATrapDoesNotDisturbTheCallThatItInterrupts) {
  kernel_.CreateSlot(kReentrySlot, "");
  kernel_.PutSlotElement(kReentrySlot, {.c = 77});
  kernel_.GetSlotElement(kReentrySlot, 1);

  input_.TrapKey(kF3, [&] {
    // The handler replaces itself while it runs. Its own kernel call must not show in the event,
    // whose x still holds the 77 read earlier.
    input_.TrapKey(kF3, {});
    kernel_.GetSystemString(SystemString::kPlotDriver);
    kernel_.set_function_key(kF3);
  });
  input_.Push(KeyOf(kF3));
  input_.RequestAttention();
  kernel_.CreateSlot(kIntegritySlot, "INTEGR");

  EXPECT_EQ(kernel_.function_key(), kF3);
  EXPECT_EQ(kernel_.binding().event().x, 77);
  EXPECT_EQ(kernel_.FindSlot(kIntegritySlot)->name, "INTEGR  ");
}

TEST_F(Input, TheClosingQuestionWaitsForAPollAndLeavesNoTraceWhenCancelled) {
  bool trapped = false;
  int questions = 0;
  input_.TrapKey(kF10, [&] { trapped = true; });
  input_.AskBeforeClosing([&] {
    KernelStub own_binding(kernel_.host_kernel);
    input_.Push(KeyOf(kF10));
    // Traps rest during the question; otherwise this read would lose F10 to the trap set above.
    EXPECT_EQ(input_.ReadKeyBlocking(), KeyOf(kF10));
    if (++questions == 2) EndHost();
  });

  input_.RequestClose();
  input_.KeyWaiting();
  EXPECT_EQ(questions, 0);
  kernel_.PollEvent();
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(trapped);
  EXPECT_EQ(LastKey(), 0);

  PollWith(KeyOf(kF10));
  EXPECT_TRUE(trapped);
  input_.RequestClose();
  EXPECT_THROW(kernel_.PollHotField(), ProgramExit);
}

}  // namespace
}  // namespace etchwork::host
