// The console on POSIX systems. The display is standard output, written whole: an
// interrupted write is tried again, a full non-blocking one waits with poll, and one that
// meets a closed pipe (SIGPIPE is ignored) or a hung-up terminal ends the console's output
// for the run. The keys are standard input, one byte at a time, with poll for the short wait.
// The keyboard mode is non-canonical without echo, with ISIG kept (Ctrl-C, Ctrl-\ and Ctrl-Z
// keep their meaning) and ICRNL, INLCR, IGNCR, IXON and IEXTEN off, so that Enter arrives as
// 13 and Ctrl-J, Ctrl-S, Ctrl-Q and Ctrl-V are ordinary keys. Output flags are never touched.
// Modes are switched with TCSANOW so that keys typed ahead stay in the queue.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "console/terminal.h"

namespace console {
namespace {

// The part of the run-time state that belongs to the terminal: what the end routines and the
// signal handlers give back. The handlers read it, hence the plain types.
struct TerminalState {
  termios found{};
  volatile sig_atomic_t keyboardTaken = 0;
  volatile sig_atomic_t cursorHidden = 0;
  volatile sig_atomic_t resumed = 0;
  volatile sig_atomic_t displayGone = 0;
  bool suspendHandled = false;
  bool haveFound = false;
  bool guardsInstalled = false;
};
TerminalState terminal;

constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

bool ignoredAtStart(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void onFatalSignal(int signal) {
  int savedErrno = errno;
  giveTerminalBack();
  // SA_RESETHAND has put the default action back; it takes effect when the handler returns.
  raise(signal);
  // cppcheck-suppress unreachableCode ; raise returns: the signal is blocked in its handler
  errno = savedErrno;
}

void onSuspend(int) {
  int savedErrno = errno;
  giveTerminalBack();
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

// Sets the keyboard terminal's modes, again when a signal interrupts the call.
void setKeyboardModes(const termios& modes) {
  while (tcsetattr(kKeyboard, TCSANOW, &modes) != 0 && errno == EINTR) {
  }
}

// Writes what it can of `bytes` to `fd`; false once the output is gone for good.
bool writeAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, bytes, size);
    if (written > 0) {
      bytes += written;
      size -= static_cast<std::size_t>(written);
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A non-blocking output that is full: wait until it takes bytes again.
      pollfd waiting{fd, POLLOUT, 0};
      if (poll(&waiting, 1, -1) >= 0 || errno == EINTR) continue;
    }
    return false;  // a closed pipe (EPIPE), a hung-up terminal, a full disk: nothing more
  }
  return true;
}

}  // namespace

void prepareProcess() {
  // A descriptor closed at start would be taken by the first file opened, and the console's
  // text would then land in that file. Without /dev/null, the reading end of a pipe whose
  // other end is closed does: it reads as at its end and refuses every write.
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int opened;
    do opened = ::open("/dev/null", O_RDWR);
    while (opened < 0 && errno == EINTR);
    int ends[2];
    if (opened < 0 && pipe(ends) == 0) {
      ::close(ends[1]);
      opened = ends[0];
    }
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      ::close(opened);
    }
  }
  // A closed pipe and a file-size limit become the errors EPIPE and EFBIG of the writes that
  // meet them, instead of signals that end the run without its message.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

bool isTerminal(int fd) { return isatty(fd) == 1; }

int consoleStartColumn(int) {
  // Asking the terminal where its cursor stands would swallow keys typed ahead: column 1.
  return 1;
}

void writeConsole(int fd, std::string_view bytes) {
  if (terminal.displayGone) return;
  if (!writeAll(fd, bytes.data(), bytes.size())) terminal.displayGone = 1;
}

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

int closeFile(int fd) { return ::close(fd); }

int consoleWidth(int fd) {
  winsize size{};
  if (!isTerminal(fd) || ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}

void installTerminalGuards() {
  if (terminal.guardsInstalled) return;
  terminal.guardsInstalled = true;
  std::atexit(giveTerminalBack);
  for (int signal : kFatalSignals) {
    if (ignoredAtStart(signal)) continue;
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
  terminal.suspendHandled = !ignoredAtStart(SIGTSTP);
}

bool enterKeyboardMode() {
  if (!isTerminal(kKeyboard)) return false;
  // The state found first is the one given back, however often the mode is taken again.
  if (!terminal.haveFound) {
    int got;
    do got = tcgetattr(kKeyboard, &terminal.found);
    while (got != 0 && errno == EINTR);
    if (got != 0) return false;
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

void leaveKeyboardMode() {
  if (!terminal.keyboardTaken) return;
  setKeyboardModes(terminal.found);
  terminal.keyboardTaken = 0;
  if (terminal.suspendHandled) signal(SIGTSTP, SIG_DFL);
}

int terminalEraseCharacter() {
  termios current{};
  if (!isTerminal(kKeyboard) || tcgetattr(kKeyboard, &current) != 0) return -1;
  cc_t erase = current.c_cc[VERASE];
  return erase == _POSIX_VDISABLE ? -1 : erase;
}

bool takeResumed() {
  if (!terminal.resumed) return false;
  terminal.resumed = 0;
  return true;
}

void markCursorHidden(bool hidden) { terminal.cursorHidden = hidden ? 1 : 0; }

void giveTerminalBack() {
  if (terminal.cursorHidden) {
    static const char kShowCursor[] = "\x1b[?25h";
    if (!terminal.displayGone) writeAll(kDisplay, kShowCursor, sizeof kShowCursor - 1);
    terminal.cursorHidden = 0;
  }
  if (terminal.keyboardTaken) {
    setKeyboardModes(terminal.found);
    terminal.keyboardTaken = 0;
  }
}

}  // namespace console
