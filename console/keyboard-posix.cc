// The keyboard on POSIX systems: standard input, one byte at a time through the key decoder,
// with poll for the short wait after the first byte of a key, and for a non-blocking input
// that has nothing yet (EAGAIN is no end).
//
// A terminal is taken into a non-canonical mode without echo, with ISIG kept (Ctrl-C,
// Ctrl-\ and Ctrl-Z keep their meaning, and with NOFLSH the keys typed before them stay in
// the queue, as they survive the start) and ICRNL, INLCR, IGNCR, IXON and IEXTEN off, so
// that Enter arrives as 13 and Ctrl-J, Ctrl-S, Ctrl-Q and Ctrl-V are ordinary keys; its erase
// character is Backspace too. Output flags are never touched. Modes are switched with TCSANOW
// so that keys typed ahead stay in the queue; those were typed in the terminal's own line
// mode, where Enter arrives as a line feed, so their line feeds are Enter. When the mode
// cannot be had at all, every line feed is. The mode counts as taken until it has really been
// given back, so that every end tries again.
//
// Ctrl-Z gives the terminal back before the program stops; when it is continued, the
// keyboard is taken again before the next key is read, and the reader is told, whatever the
// program was doing when it stopped. The same after a stop from outside (SIGSTOP, a stray
// SIGTTIN or SIGTTOU), after which the shell has given the terminal its own modes. Where the system
// drops the stop (a process group that no job-control shell looks after), the keyboard is simply
// taken again and nothing is told.
//
// A resize of the terminal on standard output (SIGWINCH) while the keyboard is taken is told
// to the reader too: the terminal may have moved or cut what it showed of the line.
#include "console/keyboard-posix.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "console/console-posix.h"
#include "console/posix_calls.h"
#include "console/process.h"

namespace console {
namespace {

// Waits up to `waitMilliseconds` (-1: as long as it takes) for `fd` to have a byte.
ByteArrival waitForByte(int fd, int waitMilliseconds) {
  pollfd waiting{fd, POLLIN, 0};
  int ready = poll(&waiting, 1, waitMilliseconds);
  if (ready < 0) return errno == EINTR ? ByteArrival::kInterrupted : ByteArrival::kEnd;
  return ready == 0 ? ByteArrival::kNone : ByteArrival::kByte;
}

// Waits up to `waitMilliseconds` (-1: as long as it takes) for one byte on `fd`.
ByteArrival readByteWithin(int fd, int waitMilliseconds, unsigned char& byte) {
  if (waitMilliseconds >= 0) {
    ByteArrival ready = waitForByte(fd, waitMilliseconds);
    if (ready != ByteArrival::kByte) return ready;
  }
  for (;;) {
    ssize_t got = ::read(fd, &byte, 1);
    if (got == 1) return ByteArrival::kByte;
    if (got < 0 && errno == EINTR) return ByteArrival::kInterrupted;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A non-blocking input that another program left so: nothing yet, which is no end.
      ByteArrival ready = waitForByte(fd, waitMilliseconds);
      if (ready != ByteArrival::kByte) return ready;
      continue;
    }
    return ByteArrival::kEnd;  // end of input, or a terminal that has hung up
  }
}

// Sets the keyboard terminal's modes; false when the terminal refuses them.
bool setKeyboardModes(const termios& modes) {
  return retryInterrupted([&] { return tcsetattr(kKeyboardFd, TCSANOW, &modes); }) == 0;
}

// Any continue, whatever stopped the program (Ctrl-Z, SIGSTOP, a stray SIGTTIN or SIGTTOU):
// the shell may have set its own modes meanwhile, so the keyboard is taken again before the
// next key is read.
void onContinue(int) {
  consoleState.continued = 1;
  consoleState.resumed = 1;
}

void onResize(int) { consoleState.resized = 1; }

void onSuspend(int) {
  int savedErrno = errno;
  giveConsoleBack();
  consoleState.continued = 0;
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  // cppcheck-suppress unreachableCode ; raise returns: the signal is blocked in its handler
  sigset_t suspend;
  sigemptyset(&suspend);
  sigaddset(&suspend, SIGTSTP);
  // The program stops here until SIGCONT, whose handler runs before this call returns;
  // unless the system drops the stop, as it does for a process group without job control.
  sigprocmask(SIG_UNBLOCK, &suspend, nullptr);
  struct sigaction again {};
  again.sa_handler = onSuspend;
  sigemptyset(&again.sa_mask);
  sigaction(SIGTSTP, &again, nullptr);  // no SA_RESTART: a waiting read returns to look
  // A continue has marked the keyboard for taking again (onContinue); a dropped stop gets
  // the modes back at once.
  if (!consoleState.continued) {
    consoleState.keyboardTaken = 1;
    setKeyboardModes(consoleState.keyByKeyModes);
  }
  errno = savedErrno;
}

// Handles `signal` with `handler` for as long as the keyboard is taken, without SA_RESTART.
void handleWhileTaken(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// Takes the terminal on standard input into key-by-key mode; false when its modes cannot be
// had or set. Marked taken from the first try, so that every end gives the modes back.
bool takeKeyModes() {
  // The state found first is the one given back, however often the mode is taken again.
  if (!consoleState.haveFoundModes) {
    if (retryInterrupted([] { return tcgetattr(kKeyboardFd, &consoleState.foundModes); }) != 0) {
      return false;
    }
    consoleState.keyByKeyModes = consoleState.foundModes;
    consoleState.keyByKeyModes.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    consoleState.keyByKeyModes.c_lflag |= NOFLSH;  // keys typed ahead survive a Ctrl-Z
    consoleState.keyByKeyModes.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON);
    consoleState.keyByKeyModes.c_cc[VMIN] = 1;
    consoleState.keyByKeyModes.c_cc[VTIME] = 0;
    consoleState.haveFoundModes = true;
  }
  handleWhileTaken(SIGCONT, onContinue);
  if (isatty(kDisplayFd) == 1) handleWhileTaken(SIGWINCH, onResize);
  if (consoleState.suspendHandled) handleWhileTaken(SIGTSTP, onSuspend);
  consoleState.keyboardTaken = 1;
  return setKeyboardModes(consoleState.keyByKeyModes);
}

// The rules of standard input: a terminal's, with its erase character, or a script's.
KeyRules standardInputRules() {
  KeyRules rules{-1, isatty(kKeyboardFd) == 1};
  if (rules.fromTerminal && consoleState.haveFoundModes &&
      consoleState.foundModes.c_cc[VERASE] != _POSIX_VDISABLE) {
    rules.eraseCharacter = consoleState.foundModes.c_cc[VERASE];
  }
  return rules;
}

// The keys of standard input, as the dialogue reads them.
ByteKeyboard& standardInput() {
  static ByteKeyboard keys(kKeyboardFd, standardInputRules());
  return keys;
}

}  // namespace

KeyArrival ByteKeyboard::nextKey(Key& key) {
  for (;;) {
    if (consoleState.resumed) {
      consoleState.resumed = 0;
      return KeyArrival::kResumed;
    }
    if (consoleState.resized) {
      consoleState.resized = 0;
      return KeyArrival::kResized;
    }
    auto readByte = [this](int wait, unsigned char& byte) {
      return readByteWithin(fd_, wait, byte);
    };
    switch (readKey(decoder_, readByte, key)) {
      case ByteArrival::kByte: return KeyArrival::kKey;
      case ByteArrival::kInterrupted: continue;  // a Ctrl-Z or a resize has set its flag
      default: return KeyArrival::kEnd;
    }
  }
}

void ByteKeyboard::typedInLineMode(std::size_t count) { decoder_.typedInLineMode(count); }

void takeKeyboard() {
  bool keyByKey = isatty(kKeyboardFd) == 1 && takeKeyModes();
  KeyRules rules = standardInputRules();
  rules.lineMode = rules.fromTerminal && !keyByKey;
  ByteKeyboard& keys = standardInput();
  keys.setRules(rules);
  int waiting = 0;
  if (keyByKey && ioctl(kKeyboardFd, FIONREAD, &waiting) == 0 && waiting > 0) {
    keys.typedInLineMode(static_cast<std::size_t>(waiting));
  }
}

KeyArrival nextKey(Key& key) {
  KeyArrival arrival = standardInput().nextKey(key);
  if (arrival == KeyArrival::kResumed) takeKeyboard();
  return arrival;
}

void giveKeyboardBack() {
  giveKeyboardModesBack();
  if (consoleState.suspendHandled) signal(SIGTSTP, SIG_DFL);
  signal(SIGCONT, SIG_DFL);
  signal(SIGWINCH, SIG_DFL);
}

void giveKeyboardModesBack() {
  if (!consoleState.keyboardTaken) return;
  if (setKeyboardModes(consoleState.foundModes)) consoleState.keyboardTaken = 0;
}

}  // namespace console
