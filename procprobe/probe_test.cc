#include "procprobe/probe.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace procprobe {
namespace {

// A processor simulated by what its flags register reads back and how it counts a shift.
struct SimulatedProcessor {
  // cppcheck-suppress noExplicitConstructor ; the tables below build processors from braces
  SimulatedProcessor(std::function<std::uint16_t(std::uint16_t)> flags, bool lowFiveBits = false)
      : readBack(std::move(flags)), shiftUsesLowFiveBits(lowFiveBits) {}

  std::function<std::uint16_t(std::uint16_t)> readBack;
  bool shiftUsesLowFiveBits;
  std::vector<std::uint16_t> written;
  int shifts = 0;

  std::uint16_t writeAndReadFlags(std::uint16_t value) {
    written.push_back(value);
    return readBack(value) | 0x0002;  // bit 1 always reads back set
  }
  std::uint16_t shiftLeft16(std::uint16_t value, std::uint8_t count) {
    ++shifts;
    unsigned used = shiftUsesLowFiveBits ? count & 31u : count;
    return used >= 16 ? 0 : static_cast<std::uint16_t>(value << used);
  }
};

std::uint16_t upperBitsSet(std::uint16_t v) { return v | 0xF000; }
std::uint16_t upperBitsClear(std::uint16_t v) { return v & 0x0FFF; }
std::uint16_t keepsBits12To14(std::uint16_t v) { return v & 0x7FFF; }

TEST(DecideCpuCode, TheFourGenerations) {
  struct Case {
    const char* what;
    SimulatedProcessor processor;
    std::int16_t code;
    std::vector<std::uint16_t> written;
    int shifts;
  };
  Case cases[] = {
      {"8086/8088", {upperBitsSet, false}, 86, {0x0000}, 1},
      {"80186/80188", {upperBitsSet, true}, 186, {0x0000}, 1},
      {"80286 real mode", {upperBitsClear}, 286, {0x0000, 0x7000}, 0},
      {"80386 real mode", {keepsBits12To14}, 386, {0x0000, 0x7000}, 0},
  };
  for (Case& c : cases) {
    EXPECT_EQ(decideCpuCode(c.processor), c.code) << c.what;
    EXPECT_EQ(c.processor.written, c.written) << c.what;
    EXPECT_EQ(c.processor.shifts, c.shifts) << c.what;
  }
}

TEST(DecideCpuCode, EdgeCases) {
  struct Case {
    const char* what;
    SimulatedProcessor processor;
    std::int16_t code;
  };
  Case cases[] = {
      {"bit 15 alone decides the first branch: whole count",
       {[](std::uint16_t v) -> std::uint16_t { return (v & 0x0FFF) | 0x8000; }, false},
       86},
      {"bit 15 alone decides the first branch: low five bits",
       {[](std::uint16_t v) -> std::uint16_t { return (v & 0x0FFF) | 0x8000; }, true},
       186},
      {"bits 12 to 14 of the first read-back are not looked at",
       {[](std::uint16_t v) -> std::uint16_t { return v == 0 ? 0x7000 : 0; }},
       286},
      {"one of bits 12 to 14 is enough for 386: bit 12",
       {[](std::uint16_t v) -> std::uint16_t { return v & 0x1000; }},
       386},
      {"one of bits 12 to 14 is enough for 386: bit 14",
       {[](std::uint16_t v) -> std::uint16_t { return v & 0x4000; }},
       386},
      {"bit 15 of the second read-back is not looked at",
       {[](std::uint16_t v) -> std::uint16_t { return v == 0x7000 ? 0x8000 : 0; }},
       286},
  };
  for (Case& c : cases) EXPECT_EQ(decideCpuCode(c.processor), c.code) << c.what;
}

#if defined(__x86_64__) || defined(__i386__)
TEST(ProbeProcessor, ThisMachineIsAnEightyThreeEightySix) {
  std::int16_t code = 0;
  probeProcessor(&code);
  EXPECT_EQ(code, kCode80386);
}
#endif

#if defined(__x86_64__) || defined(__i386__)
// The flags read right before and right after a call of the probe, which was entered with
// the carry and direction flags set and the zero flag clear: all come back but the
// direction flag, which is clear.
void expectFlagsGivenBack(std::uint64_t before, std::uint64_t after, std::int16_t code) {
  constexpr std::uint64_t kCarry = 0x0001, kZero = 0x0040, kDirection = 0x0400;
  ASSERT_EQ(before & (kCarry | kZero | kDirection), kCarry | kDirection);
  EXPECT_EQ(after & ~kDirection, before & ~kDirection);
  EXPECT_EQ(after & kDirection, 0u);
  EXPECT_EQ(code, kCode80386);
}
#endif

#if defined(__x86_64__) && defined(_WIN64)
TEST(ProbeProcessor, FlagsComeBackAsTheyWereButTheDirectionFlagIsClear) {
  std::int16_t code = 0;
  std::uint64_t before = 0, after = 0;
  void (*probe)(std::int16_t*) = probeProcessor;
  // As below, with the Windows convention: the argument in RCX and 32 bytes of shadow space
  // above the aligned stack pointer at the call; no red zone. The flags are set after the
  // stack is arranged, since sub changes them.
  asm volatile(
      "movq %%rsp, %%rbx\n\t"
      "andq $-16, %%rsp\n\t"
      "subq $32, %%rsp\n\t"
      "xorl %%eax, %%eax\n\t"
      "cmpl $1, %%eax\n\t"  // clears the zero flag
      "stc\n\t"
      "std\n\t"
      "pushfq\n\t"
      "popq %[before]\n\t"
      "movq %[codeAt], %%rcx\n\t"
      "call *%[probe]\n\t"
      "pushfq\n\t"
      "popq %[after]\n\t"
      "cld\n\t"
      "movq %%rbx, %%rsp\n\t"
      : [before] "=&r"(before), [after] "=&r"(after)
      : [probe] "r"(probe), [codeAt] "r"(&code)
      : "rax", "rcx", "rdx", "r8", "r9", "r10", "r11", "rbx", "xmm0", "xmm1", "xmm2", "xmm3",
        "xmm4", "xmm5", "cc", "memory");
  expectFlagsGivenBack(before, after, code);
}
#elif defined(__x86_64__)
TEST(ProbeProcessor, FlagsComeBackAsTheyWereButTheDirectionFlagIsClear) {
  std::int16_t code = 0;
  std::uint64_t before = 0, after = 0;
  void (*probe)(std::int16_t*) = probeProcessor;
  // Set the carry and direction flags and clear the zero flag, call the probe, read the flags
  // back and clear the direction flag again before any compiled code runs. The stack pointer
  // steps over the red zone and is aligned for the call; the outputs and inputs live in
  // callee-saved registers because every other one is declared clobbered.
  asm volatile(
      "movq %%rsp, %%rbx\n\t"
      "leaq -128(%%rsp), %%rsp\n\t"
      "andq $-16, %%rsp\n\t"
      "xorl %%eax, %%eax\n\t"
      "cmpl $1, %%eax\n\t"  // clears the zero flag
      "stc\n\t"
      "std\n\t"
      "pushfq\n\t"
      "popq %[before]\n\t"
      "movq %[codeAt], %%rdi\n\t"
      "call *%[probe]\n\t"
      "pushfq\n\t"
      "popq %[after]\n\t"
      "cld\n\t"
      "movq %%rbx, %%rsp\n\t"
      : [before] "=&r"(before), [after] "=&r"(after)
      : [probe] "r"(probe), [codeAt] "r"(&code)
      : "rax", "rcx", "rdx", "rsi", "rdi", "r8", "r9", "r10", "r11", "rbx", "xmm0", "xmm1", "xmm2",
        "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13",
        "xmm14", "xmm15", "cc", "memory");
  expectFlagsGivenBack(before, after, code);
}
#elif defined(__i386__)
TEST(ProbeProcessor, FlagsComeBackAsTheyWereButTheDirectionFlagIsClear) {
  std::int16_t code = 0;
  std::uint32_t flags[2] = {0, 0};  // before and after the call
  void (*probe)(std::int16_t*) = probeProcessor;
  std::int16_t* codeAt = &code;
  std::uint32_t* flagsAt = flags;
  // As on x86-64, but with the few registers of i386: the operands sit in the registers that
  // the call may change and are declared changed; flagsAt is kept on the stack over the call,
  // and only lea, pop and mov, which leave the flags alone, come between the call and the
  // read-back. The stack is aligned to 16 bytes at the call.
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "andl $-16, %%esp\n\t"
      "pushl %[flagsAt]\n\t"
      "leal -8(%%esp), %%esp\n\t"
      "pushl %[codeAt]\n\t"
      "xorl %%ecx, %%ecx\n\t"
      "cmpl $1, %%ecx\n\t"  // clears the zero flag
      "stc\n\t"
      "std\n\t"
      "pushfl\n\t"
      "popl (%[flagsAt])\n\t"
      "call *%[probe]\n\t"
      "pushfl\n\t"
      "popl %%ecx\n\t"
      "cld\n\t"
      "leal 12(%%esp), %%esp\n\t"
      "popl %%edx\n\t"
      "movl %%ecx, 4(%%edx)\n\t"
      "movl %%esi, %%esp\n\t"
      : [probe] "+a"(probe), [codeAt] "+c"(codeAt), [flagsAt] "+d"(flagsAt)
      :
      : "esi", "cc", "memory");
  expectFlagsGivenBack(flags[0], flags[1], code);
}
#endif

}  // namespace
}  // namespace procprobe
