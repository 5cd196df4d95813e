// The run-time that frames both programs: start-up, the console operations, the normal end and
// the run-time error stop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/errors.h"
#include "console/open_files.h"
#include "console/screen.h"
#include "console/text.h"

namespace console {

/// A program's test, for the start-up that fails for memory, of whether standard output (a
/// regular file) is one of the files that the command line (`argc`, `argv` as main has them)
/// names as the program's own; kCannotTell when a status call fails. It allocates nothing:
/// there is no memory to allocate.
using OwnOutputTest = Answer (*)(int argc, char** argv);

/// Start-up of both programs: records the arguments, reserves the working storage (or prints
/// "Program too big to fit in memory" and ends), guards the console and takes it as found.
/// Every later operation relies on it. A program with files named on its command line gives
/// `ownOutput`: the message stays out of a file that it answers kYes or kCannotTell for.
void startUp(int argc, char** argv, OwnOutputTest ownOutput = nullptr);

/// The console screen of this run.
Screen& screen();

/// Prints a text item at the cursor (the fit test, then the bytes with the wrap).
void printText(std::string_view text);
/// Prints the number text form of `value` and one blank, as one item.
void printNumber(std::int16_t value);
/// Ends the console line.
void endLine();

/// Stores `value` into a 16-bit integer; a value outside -32768 to 32767 stops with error 6 at
/// `position` (the end of the statement that stores it).
std::int16_t storeInteger(std::int64_t value, int position);

/// Writes the error message of the run-time error stop: a line end, then
/// "Error", the error number, a blank, " at pgm-ctr:", the position and a blank.
void writeErrorMessage(Screen& screen, int errorNumber, std::int32_t position);

/// The single failure path: gives the keyboard back, shows "Error", the error number,
/// " at pgm-ctr:" and the position on the console, and ends as `endProgram` does.
[[noreturn]] void runtimeErrorStop(int errorNumber, int position);

/// Records an open file descriptor that the end routines close (in the run-time state).
void registerOpenFile(int fd);
/// Closes a recorded file now; returns what the platform's close returned (0 or -1 with the
/// system's error).
int closeOpenFile(int fd);
/// Closes every recorded file; a failure while closing is ignored (the end routines).
void closeEveryOpenFile();

/// The normal end: closes every open file, gives the console back, exits with code 0.
[[noreturn]] void endProgram();

/// The words that followed the program's name on its command line.
std::span<const std::string> programArguments();

}  // namespace console
