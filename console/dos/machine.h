// The PC as the DOS platform files reach it: software interrupts with a register block, and
// words and bytes of memory outside the program's own segment (the BIOS data area, the
// display memory, the interrupt vectors). Written in machine.S; only the *-dos.cc files use it.
#pragma once

#include <cstdint>

namespace dos {

/// The registers an interrupt call takes and gives back. DS is always the program's own
/// segment; ES is given in and read back.
struct Registers {
  std::uint16_t ax = 0;
  std::uint16_t bx = 0;
  std::uint16_t cx = 0;
  std::uint16_t dx = 0;
  std::uint16_t si = 0;
  std::uint16_t di = 0;
  std::uint16_t es = 0;
  std::uint16_t flags = 0;  ///< read back only

  /// Whether the carry flag came back set: DOS's sign of a failed function.
  bool carry() const { return (flags & 1) != 0; }
};

/// The BIOS data area's segment.
inline constexpr std::uint16_t kBiosData = 0x40;

extern "C" {
/// Calls software interrupt `number` with `registers`, which it fills with what came back.
void callInterrupt(std::uint8_t number, Registers* registers);
/// The byte at `segment`:`offset`.
std::uint8_t peekByte(std::uint16_t segment, std::uint16_t offset);
/// The word at `segment`:`offset`.
std::uint16_t peekWord(std::uint16_t segment, std::uint16_t offset);
/// Stores `value` into the word at `segment`:`offset`.
void pokeWord(std::uint16_t segment, std::uint16_t offset, std::uint16_t value);
/// Copies `count` words inside `segment` from `from` to `to`, front to back (so a move
/// towards lower addresses, as scrolling up needs, is safe when the two overlap).
void moveWords(std::uint16_t segment, std::uint16_t to, std::uint16_t from, std::uint16_t count);
/// Fills `count` words at `segment`:`to` with `value`.
void fillWords(std::uint16_t segment, std::uint16_t to, std::uint16_t value, std::uint16_t count);
/// Points interrupt `number` at `segment`:`offset` (DOS function 25h).
void setInterruptVector(std::uint8_t number, std::uint16_t segment, std::uint16_t offset);
/// The program's own segment: the PSP's, which the code, data and stack share.
std::uint16_t programSegment();
/// Ends the process with `code` (DOS function 4Ch); nothing is given back here.
[[noreturn]] void terminateProcess(std::uint8_t code);
}

/// Calls software interrupt `number` with AX to DX as given (the other registers 0) and gives
/// back the registers that came back.
inline Registers interrupt(std::uint8_t number, std::uint16_t ax, std::uint16_t bx = 0,
                           std::uint16_t cx = 0, std::uint16_t dx = 0) {
  Registers registers;
  registers.ax = ax;
  registers.bx = bx;
  registers.cx = cx;
  registers.dx = dx;
  callInterrupt(number, &registers);
  return registers;
}

}  // namespace dos
