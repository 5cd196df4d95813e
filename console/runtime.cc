#include "console/runtime.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <new>
#include <optional>
#include <vector>

#include "console/process.h"
#include "console/terminal.h"

namespace console {
namespace {

// The working storage claimed at start and held for the run, more than the programs' texts
// ever need together: a system that cannot give it fails at once with the start-up message
// instead of midway. Should memory still run out later, it is given up for the texts and
// the printing to use; only after that does making a text fail (error 14).
constexpr std::size_t kWorkingStorage = std::size_t{1024} * 1024;
constexpr int kMaxOpenFiles = 4;

// The one run-time state: what the end routines must give back or close.
struct RunTimeState {
  std::optional<Screen> screen;
  std::vector<std::string> arguments;
  void* workingStorage = nullptr;
  int openFiles[kMaxOpenFiles] = {-1, -1, -1, -1};
};
RunTimeState runTime;

void writeStartUpFailure(std::string_view message) { writeConsole(kDisplay, message); }

// Called by operator new when memory runs out: gives up the working storage once, then lets
// the allocation fail.
void onMemoryExhausted() {
  if (runTime.workingStorage == nullptr) {
    std::set_new_handler(nullptr);
    return;
  }
  std::free(runTime.workingStorage);
  runTime.workingStorage = nullptr;
}

// Reserves `bytes` of working storage for the run; false when the system cannot give them.
bool reserveWorkingStorage(std::size_t bytes) {
  void* storage = std::malloc(bytes);
  if (storage == nullptr) return false;
  std::free(runTime.workingStorage);
  runTime.workingStorage = storage;
  return true;
}

void closeEveryOpenFile() {
  for (int& fd : runTime.openFiles) {
    if (fd < 0) continue;
    closeFile(fd);  // a failure while closing is ignored
    fd = -1;
  }
}

}  // namespace

void startUp(int argc, char** argv) {
  // The system's version needs no check here: every system it builds for is recent enough.
  // The memory check comes first, before anything else of the run takes memory; only the
  // standard descriptors and the signals are put right before it.
  prepareProcess();
  bool enough = reserveWorkingStorage(kWorkingStorage);
  if (enough) {
    try {
      runTime.arguments = commandWords(argc, argv);
    } catch (const std::bad_alloc&) {
      enough = false;
    }
  }
  if (!enough) {
    writeStartUpFailure("Program too big to fit in memory");
    giveTerminalBack();
    std::_Exit(0);
  }
  std::set_new_handler(onMemoryExhausted);
  installTerminalGuards();
  screen();
}

Screen& screen() {
  if (!runTime.screen) {
    runTime.screen.emplace(kDisplay, consoleWidth(kDisplay), isTerminal(kDisplay));
    runTime.screen->setColumn(consoleStartColumn(kDisplay));
  }
  return *runTime.screen;
}

void printText(std::string_view text) { screen().printText(text); }
void printNumber(std::int16_t value) { screen().printNumber(value); }
void endLine() { screen().endLine(); }

std::int16_t storeInteger(std::int64_t value, int position) {
  if (value < -32768 || value > 32767) runtimeErrorStop(kErrorOverflow, position);
  return static_cast<std::int16_t>(value);
}

void writeErrorMessage(Screen& screen, int errorNumber, std::int32_t position) {
  // Whatever the column, the message starts on the next line; there is no fit test.
  screen.endLine();
  screen.writeWrapped("Error");
  screen.writeWrapped(numberText(errorNumber) + " ");
  screen.writeWrapped(" at pgm-ctr:");
  screen.writeWrapped(numberText(position) + " ");
}

void runtimeErrorStop(int errorNumber, int position) {
  // The keyboard goes back first; the console itself stays taken for the message.
  leaveKeyboardMode();
  writeErrorMessage(screen(), errorNumber, position);
  endProgram();
}

void endProgram() {
  closeEveryOpenFile();
  giveTerminalBack();
  std::free(runTime.workingStorage);
  runTime.workingStorage = nullptr;
  std::exit(0);
}

void registerOpenFile(int fd) {
  int* free = std::find(std::begin(runTime.openFiles), std::end(runTime.openFiles), -1);
  if (free != std::end(runTime.openFiles)) *free = fd;
}

int closeOpenFile(int fd) {
  std::replace(std::begin(runTime.openFiles), std::end(runTime.openFiles), fd, -1);
  return closeFile(fd);
}

std::span<const std::string> programArguments() { return runTime.arguments; }

}  // namespace console
