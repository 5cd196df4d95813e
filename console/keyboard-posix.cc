// The keyboard on POSIX systems: standard input, one byte at a time through the key decoder,
// with poll for the short wait after the first byte of a key.
//
// A terminal is taken into a non-canonical mode without echo, with ISIG kept (Ctrl-C,
// Ctrl-\ and Ctrl-Z keep their meaning) and ICRNL, INLCR, IGNCR, IXON and IEXTEN off, so
// that Enter arrives as 13 and Ctrl-J, Ctrl-S, Ctrl-Q and Ctrl-V are ordinary keys; its erase
// character is Backspace too. Output flags are never touched. Modes are switched with TCSANOW
// so that keys typed ahead stay in the queue. Ctrl-Z gives the terminal back before the
// program stops; when it is continued, the keyboard is taken again and the reader is told.
#include "console/keyboard-posix.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "console/posix_calls.h"
#include "console/process.h"
#include "console/terminal-posix.h"

namespace console {
namespace {

// Waits up to `waitMilliseconds` (-1: as long as it takes) for one byte on `fd`.
ByteArrival readByteWithin(int fd, int waitMilliseconds, unsigned char& byte) {
  if (waitMilliseconds >= 0) {
    pollfd waiting{fd, POLLIN, 0};
    int ready = poll(&waiting, 1, waitMilliseconds);
    if (ready < 0) return errno == EINTR ? ByteArrival::kInterrupted : ByteArrival::kEnd;
    if (ready == 0) return ByteArrival::kNone;
  }
  ssize_t got = ::read(fd, &byte, 1);
  if (got == 1) return ByteArrival::kByte;
  if (got < 0 && errno == EINTR) return ByteArrival::kInterrupted;
  return ByteArrival::kEnd;  // end of input, or a terminal that has hung up
}

// Sets the keyboard terminal's modes; false when the terminal refuses them.
bool setKeyboardModes(const termios& modes) {
  return retryInterrupted([&] { return tcsetattr(kKeyboardFd, TCSANOW, &modes); }) == 0;
}

void onSuspend(int) {
  int savedErrno = errno;
  giveConsoleBack();
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  // cppcheck-suppress unreachableCode ; raise returns: the signal is blocked in its handler
  sigset_t suspend;
  sigemptyset(&suspend);
  sigaddset(&suspend, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &suspend, nullptr);  // the program stops here until SIGCONT
  struct sigaction again {};
  again.sa_handler = onSuspend;
  sigemptyset(&again.sa_mask);
  sigaction(SIGTSTP, &again, nullptr);  // no SA_RESTART: the waiting read returns to look
  terminal.resumed = 1;
  errno = savedErrno;
}

// The rules of standard input: a terminal's, with its erase character, or a script's.
KeyRules standardInputRules() {
  KeyRules rules{-1, isatty(kKeyboardFd) == 1};
  termios current{};
  if (rules.fromTerminal && tcgetattr(kKeyboardFd, &current) == 0 &&
      current.c_cc[VERASE] != _POSIX_VDISABLE) {
    rules.eraseCharacter = current.c_cc[VERASE];
  }
  return rules;
}

// The keys of standard input, as the dialogue reads them.
ByteKeyboard& standardInput() {
  static ByteKeyboard keys(kKeyboardFd, standardInputRules());
  return keys;
}

// Takes the terminal on standard input into key-by-key mode; false when it is no terminal or
// its modes cannot be had.
bool takeKeyModes() {
  if (isatty(kKeyboardFd) != 1) return false;
  // The state found first is the one given back, however often the mode is taken again.
  if (!terminal.haveFound) {
    if (retryInterrupted([] { return tcgetattr(kKeyboardFd, &terminal.found); }) != 0) {
      return false;
    }
    terminal.haveFound = true;
  }
  termios keys = terminal.found;
  keys.c_lflag &= ~(ICANON | ECHO | IEXTEN);
  keys.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON);
  keys.c_cc[VMIN] = 1;
  keys.c_cc[VTIME] = 0;
  if (terminal.suspendHandled) {
    struct sigaction action {};
    action.sa_handler = onSuspend;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTSTP, &action, nullptr);
  }
  terminal.keyboardTaken = 1;
  setKeyboardModes(keys);
  return true;
}

}  // namespace

KeyArrival ByteKeyboard::nextKey(Key& key) {
  for (;;) {
    auto readByte = [this](int wait, unsigned char& byte) {
      return readByteWithin(fd_, wait, byte);
    };
    switch (readKey(decoder_, readByte, key)) {
      case ByteArrival::kByte: return KeyArrival::kKey;
      case ByteArrival::kInterrupted:
        if (!terminal.resumed) continue;
        terminal.resumed = 0;
        return KeyArrival::kResumed;
      default: return KeyArrival::kEnd;
    }
  }
}

void takeKeyboard() {
  takeKeyModes();
  standardInput().setRules(standardInputRules());
}

KeyArrival nextKey(Key& key) {
  KeyArrival arrival = standardInput().nextKey(key);
  if (arrival == KeyArrival::kResumed) takeKeyModes();
  return arrival;
}

void giveKeyboardBack() {
  if (!terminal.keyboardTaken) return;
  giveKeyboardModesBack();
  if (terminal.suspendHandled) signal(SIGTSTP, SIG_DFL);
}

void giveKeyboardModesBack() {
  if (!terminal.keyboardTaken) return;
  setKeyboardModes(terminal.found);
  terminal.keyboardTaken = 0;
}

}  // namespace console
