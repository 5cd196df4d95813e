// The probe on the processor itself, for x86 and x86-64 in GCC/Clang assembly. The entry,
// probeProcessor, is assembly: it saves the flags, clears the direction flag for the compiled
// decision in between, and gives the saved flags back as its last steps before storing the
// code, so that the flags it returns with are the caller's but for the direction flag.
// Three entries: x86-64 with the System V convention (the argument in RDI), x86-64 Windows
// (the argument in RCX, 32 bytes of shadow space for the call), and i386 (on the stack).
#include "procprobe/probe.h"

namespace procprobe {

namespace {

#if defined(__x86_64__)
// Pushes inside inline assembly first step over the red zone below the stack pointer, which
// compiled code may be using. lea leaves the flags alone.
#define PROBE_SKIP_RED_ZONE "lea -128(%%rsp), %%rsp\n\t"
#define PROBE_BACK_OVER_RED_ZONE "lea 128(%%rsp), %%rsp\n\t"
#else
#define PROBE_SKIP_RED_ZONE ""
#define PROBE_BACK_OVER_RED_ZONE ""
#endif

// The processor's own flags register and shifter. The 16-bit flags are the low word of the
// whole register: they are written by replacing that word in a pushed copy and popping it
// back, which leaves the bits above as they were (and which emulators such as valgrind's
// understand, unlike the 16-bit popfw).
struct ThisProcessor {
  std::uint16_t writeAndReadFlags(std::uint16_t value) {
    std::uintptr_t word;
    asm volatile(PROBE_SKIP_RED_ZONE
                 "pushf\n\t"
                 "pop %0\n\t"
                 "and $-65536, %0\n\t"
                 "or %1, %0\n\t"
                 "push %0\n\t"
                 "popf\n\t"
                 "pushf\n\t"
                 "pop %0\n\t" PROBE_BACK_OVER_RED_ZONE
                 : "=&r"(word)
                 : "r"(static_cast<std::uintptr_t>(value))
                 : "cc", "memory");
    return static_cast<std::uint16_t>(word);
  }

  std::uint16_t shiftLeft16(std::uint16_t value, std::uint8_t count) {
    // The count goes to the processor in CL as it is; a shift in C++ by 33 would be undefined.
    asm volatile("shlw %%cl, %0" : "+r"(value) : "c"(count) : "cc");
    return value;
  }
};

}  // namespace

/// The decision on this processor, called by the assembly entry between saving and restoring
/// the flags.
#if defined(_WIN32)
#define PROBE_INTERNAL __attribute__((used))
#else
#define PROBE_INTERNAL __attribute__((visibility("hidden"), used))
#endif
extern "C" PROBE_INTERNAL std::int16_t procprobe_decideHere() {
  ThisProcessor processor;
  return decideCpuCode(processor);
}

#if defined(__x86_64__) && defined(_WIN64)
asm(R"(
  .text
  .globl procprobe_probeProcessor
procprobe_probeProcessor:
  pushfq                       # 1. save the flags
  pushq %rcx                   #    and where the code goes
  cld
  subq $40, %rsp               #    shadow space, and the stack aligned for the call
  call procprobe_decideHere    # 2.-5. write, read back, shift
  addq $40, %rsp
  popq %rcx
  popfq                        # 6. the saved flags back,
  cld                          #    the direction flag clear
  movw %ax, (%rcx)             # 7. store the code; mov leaves the flags alone
  ret
)");
#elif defined(__x86_64__)
asm(R"(
  .text
  .globl procprobe_probeProcessor
  .type procprobe_probeProcessor, @function
procprobe_probeProcessor:
  pushfq                       # 1. save the flags
  pushq %rdi                   #    and where the code goes
  cld
  subq $8, %rsp                #    keep the stack aligned for the call
  call procprobe_decideHere    # 2.-5. write, read back, shift
  addq $8, %rsp
  popq %rdi
  popfq                        # 6. the saved flags back,
  cld                          #    the direction flag clear
  movw %ax, (%rdi)             # 7. store the code; mov leaves the flags alone
  ret
  .size procprobe_probeProcessor, .-procprobe_probeProcessor
)");
#else
asm(R"(
  .text
  .globl procprobe_probeProcessor
  .type procprobe_probeProcessor, @function
procprobe_probeProcessor:
  pushfl                       # 1. save the flags
  cld
  subl $8, %esp                #    keep the stack aligned for the call
  call procprobe_decideHere    # 2.-5. write, read back, shift
  addl $8, %esp
  popfl                        # 6. the saved flags back,
  cld                          #    the direction flag clear
  movl 4(%esp), %ecx           # 7. store the code; mov leaves the flags alone
  movw %ax, (%ecx)
  ret
  .size procprobe_probeProcessor, .-procprobe_probeProcessor
)");
#endif

}  // namespace procprobe
