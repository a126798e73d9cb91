// The Windows programs' hardening at work: a function that writes past its buffer on the stack,
// and a checked call asked to copy more than its buffer holds, end the program at once with
// STATUS_STACK_BUFFER_OVERRUN, before anything returns into what was written.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <cstring>

namespace {

// Read at run time, so that the optimiser can neither see the overrun coming nor drop it.
volatile std::size_t Length = 64;
char Source[64];

// Writes Length bytes into a buffer of 16: the guard beside it is overwritten, and checked on the
// way out.
__attribute__((noinline)) void OverrunTheStack() {
  char buffer[16];
  for (std::size_t i = 0; i < Length; ++i) static_cast<volatile char*>(buffer)[i] = 'x';
}

// A checked copy of Length bytes into a buffer of 16, which knows the buffer's size.
__attribute__((noinline)) void OverrunACheckedCopy() {
  char buffer[16];
  std::memcpy(buffer, Source, Length);
  asm volatile("" : : "r"(buffer) : "memory");  // the copy is used
}

// A crash ends the program at once with the status 3, rather than wait for a debugger.
LONG WINAPI EndAtOnce(EXCEPTION_POINTERS*) {
  TerminateProcess(GetCurrentProcess(), 3);
  return EXCEPTION_EXECUTE_HANDLER;
}

// Runs `overrun` in a child that, unprotected, would crash where the overrun sends it.
void ExpectEndsTheProgram(void (*overrun)()) {
  EXPECT_EXIT(
      {
        SetUnhandledExceptionFilter(EndAtOnce);
        overrun();
      },
      ::testing::ExitedWithCode(static_cast<int>(STATUS_STACK_BUFFER_OVERRUN)), "");
}

}  // namespace

TEST(HardeningDeathTest, ASmashedStackEndsTheProgram) { ExpectEndsTheProgram(OverrunTheStack); }

TEST(HardeningDeathTest, AnOverrunCheckedCopyEndsTheProgram) {
  ExpectEndsTheProgram(OverrunACheckedCopy);
}
