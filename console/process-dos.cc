// The process on DOS. For the run the handlers of the processor faults (division, overflow,
// the numeric coprocessor), of Ctrl-Break (INT 23h) and of device faults (INT 24h) are the
// program's own (console/dos/handlers.S); every end gives the system's back, including an
// end by Ctrl-Break, since DOS itself restores only INT 22h to 24h. The command line is the
// tail in the PSP.
#include "console/process-dos.h"

#include <cstdint>
#include <iterator>

#include "console/display-dos.h"
#include "console/dos/command_tail.h"
#include "console/dos/machine.h"
#include "console/errors.h"
#include "console/process.h"

extern "C" {
void criticalErrorEntry();
void breakEntry();
void divideFaultEntry();
void overflowEntry();
void coprocessorEntry();
extern volatile std::uint16_t dosDeviceFault;
extern volatile std::uint8_t dosMajorVersion;
}

namespace console {
namespace {

constexpr std::uint16_t kNoFault = 0xffff;
constexpr std::uint8_t kDosInterrupt = 0x21;

// One interrupt vector taken over for the run, and the system's, which the end gives back.
struct TakenVector {
  std::uint8_t number;
  void (*handler)();
  std::uint16_t systemSegment = 0;
  std::uint16_t systemOffset = 0;
  bool taken = false;
};

// The one run-time state of the process: the vectors to give back.
struct ProcessState {
  // Ctrl-Break's first, so that it gives back whatever was taken when it comes in between, and
  // given back last.
  TakenVector vectors[5] = {
      {0x23, breakEntry},    {0x24, criticalErrorEntry}, {0x00, divideFaultEntry},
      {0x04, overflowEntry}, {0x75, coprocessorEntry},
  };
};
ProcessState process;

dos::Registers callDos(std::uint16_t ax) { return dos::interrupt(kDosInterrupt, ax); }

}  // namespace

void prepareProcess() {
  dosMajorVersion = callDos(0x3000).ax & 0xff;
  dosDeviceFault = kNoFault;
  std::uint16_t segment = dos::programSegment();
  for (TakenVector& vector : process.vectors) {
    if (vector.taken) continue;
    dos::Registers system = callDos(0x3500 | vector.number);
    vector.systemSegment = system.es;
    vector.systemOffset = system.bx;
    vector.taken = true;
    dos::setInterruptVector(
        vector.number, segment,
        static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(vector.handler)));
  }
}

std::size_t workingStorageBytes() {
  // A .COM program holds code, data, heap and stack in one 64 KiB segment; its texts together
  // never take more than a few hundred bytes.
  return 2048;
}

std::vector<std::string> commandWords(int, char**) {
  std::uint8_t tail[dos::kCommandTailBytes];
  std::uint16_t segment = dos::programSegment();
  for (std::size_t i = 0; i < sizeof tail; ++i) {
    tail[i] = dos::peekByte(segment, static_cast<std::uint16_t>(dos::kCommandTailOffset + i));
  }
  return dos::commandTailWords(tail);
}

void installConsoleGuards() {
  // Nothing more to arrange: the handlers taken over at start end the run themselves, and
  // every end of the process gives the console back first.
}

void giveConsoleBack() {
  giveDisplayBack();
  for (auto vector = std::rbegin(process.vectors); vector != std::rend(process.vectors); ++vector) {
    if (!vector->taken) continue;
    dos::setInterruptVector(vector->number, vector->systemSegment, vector->systemOffset);
    vector->taken = false;
  }
}

int takeDeviceFault() {
  std::uint16_t fault = dosDeviceFault;
  dosDeviceFault = kNoFault;
  return fault == kNoFault ? -1 : fault;
}

}  // namespace console

extern "C" {

// Ctrl-Break or Ctrl-C seen by DOS: the run ends as DOS would end it, but with everything
// given back, and with exit code 0 like every end.
[[noreturn]] void onBreak() {
  console::giveConsoleBack();
  dos::terminateProcess(0);
}

// A processor fault, which none of the program's steps can cause: the numeric fault's stop.
[[noreturn]] void onProcessorFault(int) { console::runtimeErrorStop(console::kErrorOverflow, 0); }

}  // extern "C"
