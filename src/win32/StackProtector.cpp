// The stack protector's and the checked calls' runtime for every Windows program of ours, in place
// of the one in GCC's libssp, which seeds its guard through a cryptographic provider: loading that
// (rsaenh, crypt32 and bcrypt) cost each start 420 KiB and a few milliseconds under Wine. The
// guard is seeded here by RtlGenRandom (advapi32's SystemFunction036, in every Windows from XP
// on), before any of the program's constructors runs. A smashed stack or an overrun buffer ends
// the program at once with the status Windows gives it, STATUS_STACK_BUFFER_OVERRUN: nothing of
// it runs again, no handler, no destructor. libssp's checked calls (__memcpy_chk and the others)
// call __chk_fail, which is this file's, so its own is never linked.
#include <windows.h>
#include <ntsecapi.h>

#include <cstdint>

extern "C" {

uintptr_t __stack_chk_guard;

[[noreturn]] void __stack_chk_fail() {
  TerminateProcess(GetCurrentProcess(), STATUS_STACK_BUFFER_OVERRUN);
  __builtin_unreachable();
}

[[noreturn]] void __chk_fail() { __stack_chk_fail(); }
}

namespace {

// Unprotected itself, since it changes the guard that a protected function would check on its
// way out. Should the system have no random bytes to give, the clock, the process and the place
// of this program in memory, as Microsoft's own runtime once seeded its guard.
__attribute__((constructor(101), no_stack_protector)) void SeedStackGuard() {
  if (RtlGenRandom(&__stack_chk_guard, sizeof __stack_chk_guard) && __stack_chk_guard != 0)
    return;
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  __stack_chk_guard = uintptr_t(counter.QuadPart) ^ GetTickCount() ^ GetCurrentProcessId() ^
                      (GetCurrentThreadId() << 16) ^ uintptr_t(&__stack_chk_guard) ^ 0x2f8c5e1bu;
}

}  // namespace
