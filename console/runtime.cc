#include "console/runtime.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <new>
#include <optional>
#include <vector>

#include "console/command_words.h"
#include "console/display.h"
#include "console/keyboard.h"
#include "console/process.h"
#include "console/texts.h"

namespace console {
namespace {

constexpr int kMaxOpenFiles = 4;
constexpr int kNoTextStep = -1;

// The one run-time state: what the end routines must give back or close, and what the
// allocator needs to know when memory runs out.
struct RunTimeState {
  std::optional<Screen> screen;
  std::vector<std::string> arguments;
  // The working storage claimed at start and held for the run. Should memory still run out
  // later, it is given up for the texts and the printing to use; only after that does making
  // a text fail (error 14).
  void* workingStorage = nullptr;
  bool startingUp = false;
  // The command line as main has it, and the program's test of it, for a start-up that
  // fails for memory.
  int argc = 0;
  char** argv = nullptr;
  OwnOutputTest ownOutput = nullptr;
  int textStep = kNoTextStep;  // the position of the step making a text value, if any
  int openFiles[kMaxOpenFiles] = {-1, -1, -1, -1};
};
RunTimeState runTime;

// Whether the start-up's memory message may go to standard output: anything but a regular
// file may have it, and a regular file unless the program's test takes it for one of the
// program's own files or cannot tell. Allocates nothing.
bool mayTellOfMemory() {
  if (runTime.ownOutput == nullptr) return true;
  switch (isRegularFile(kDisplayFd)) {
    case Answer::kNo: return true;
    case Answer::kYes: return runTime.ownOutput(runTime.argc, runTime.argv) == Answer::kNo;
    case Answer::kCannotTell: break;
  }
  return false;
}

// The start-up failure when the system cannot give the memory the run needs: the message at
// the cursor, with no line end before or after it, kept out of the program's own files as
// every console text is. Nothing on the way allocates: no display is made (a file's display
// would need its buffer), the command line is looked at as main has it, and no allocation
// can come back here.
[[noreturn]] void failForMemory() {
  std::set_new_handler(nullptr);
  if (mayTellOfMemory()) writeWithoutMemory(text::kTooBig);
  giveConsoleBack();
  std::_Exit(0);
}

// Called by operator new when memory runs out: fails the start-up, or gives up the working
// storage once, or stops the step making a text value with error 14. Elsewhere the allocation
// fails as the language has it.
void onMemoryExhausted() {
  if (runTime.startingUp) failForMemory();
  if (runTime.workingStorage != nullptr) {
    std::free(runTime.workingStorage);
    runTime.workingStorage = nullptr;
    return;
  }
  std::set_new_handler(nullptr);
  if (runTime.textStep != kNoTextStep) runtimeErrorStop(kErrorOutOfTextRoom, runTime.textStep);
}

}  // namespace

TextStep::TextStep(int position) : previous_(runTime.textStep) { runTime.textStep = position; }

TextStep::~TextStep() { runTime.textStep = previous_; }

void startUp(int argc, char** argv, OwnOutputTest ownOutput) {
  // The system's version is checked before this runs: on Windows by the system's loader,
  // which refuses a program that imports a function the system lacks; on Linux by the C
  // library's start, which refuses a kernel older than it was built for. (On DOS the
  // run-time's start-up, console/dos/start.S, ends a run on DOS 1 with its message.)
  // The memory check comes first, before anything else of the run takes memory; only the
  // standard descriptors and the signals are put right before it.
  prepareProcess();
  runTime.argc = argc;
  runTime.argv = argv;
  runTime.ownOutput = ownOutput;
  runTime.startingUp = true;
  std::set_new_handler(onMemoryExhausted);
  runTime.workingStorage = std::malloc(workingStorageBytes());
  if (runTime.workingStorage == nullptr) failForMemory();
  runTime.arguments = commandWords(argc, argv);
  runTime.startingUp = false;
  installConsoleGuards();
  screen();
}

Screen& screen() {
  if (!runTime.screen) runTime.screen.emplace(openDisplay());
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
  screen.writeWrapped(text::kError);
  screen.writeWrapped(numberText(errorNumber) + " ");
  screen.writeWrapped(text::kAt);
  screen.writeWrapped(numberText(position) + " ");
}

void runtimeErrorStop(int errorNumber, int position) {
  // The keyboard goes back first; the console itself stays taken for the message.
  runTime.textStep = kNoTextStep;
  giveKeyboardBack();
  writeErrorMessage(screen(), errorNumber, position);
  endProgram();
}

void endProgram() {
  handOverHeldText();
  closeEveryOpenFile();
  giveConsoleBack();
  std::free(runTime.workingStorage);
  runTime.workingStorage = nullptr;
  std::exit(0);
}

void registerOpenFile(int fd) {
  int* free = std::find(std::begin(runTime.openFiles), std::end(runTime.openFiles), -1);
  if (free != std::end(runTime.openFiles)) *free = fd;
  // The console's text must not land in a file of the program's own.
  openDisplay().programFileOpened(fd);
}

bool consoleHoldsText() { return openDisplay().holdsText(); }

void programFileNamed(int fd) { openDisplay().programFileOpened(fd); }

void programFileUnseen() { openDisplay().programFileUnseen(); }

int closeOpenFile(int fd) {
  std::replace(std::begin(runTime.openFiles), std::end(runTime.openFiles), fd, -1);
  return closeFile(fd);
}

void closeEveryOpenFile() {
  for (int& fd : runTime.openFiles) {
    if (fd < 0) continue;
    closeFile(fd);  // a failure while closing is ignored
    fd = -1;
  }
}

std::span<const std::string> programArguments() { return runTime.arguments; }

}  // namespace console
