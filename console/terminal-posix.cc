// Terminal handling on POSIX systems. The keyboard mode is non-canonical without echo, with
// ISIG kept (Ctrl-C, Ctrl-\ and Ctrl-Z keep their meaning) and ICRNL, INLCR, IGNCR, IXON and
// IEXTEN off, so that Enter arrives as 13 and Ctrl-J, Ctrl-S, Ctrl-Q and Ctrl-V are ordinary
// keys. Output flags are never touched. Modes are switched with TCSANOW so that keys typed
// ahead stay in the queue.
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
  bool suspendHandled = false;
  bool haveFound = false;
  bool guardsInstalled = false;
};
TerminalState terminal;

constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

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

}  // namespace

bool isTerminal(int fd) { return isatty(fd) == 1; }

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
  if (!isTerminal(STDIN_FILENO)) return false;
  // The state found first is the one given back, however often the mode is taken again.
  if (!terminal.haveFound) {
    if (tcgetattr(STDIN_FILENO, &terminal.found) != 0) return false;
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
  tcsetattr(STDIN_FILENO, TCSANOW, &keys);
  return true;
}

void leaveKeyboardMode() {
  if (!terminal.keyboardTaken) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &terminal.found);
  terminal.keyboardTaken = 0;
  if (terminal.suspendHandled) signal(SIGTSTP, SIG_DFL);
}

int terminalEraseCharacter() {
  termios current{};
  if (!isTerminal(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &current) != 0) return -1;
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
    ssize_t ignored = write(STDOUT_FILENO, kShowCursor, sizeof kShowCursor - 1);
    (void)ignored;
    terminal.cursorHidden = 0;
  }
  if (terminal.keyboardTaken) {
    tcsetattr(STDIN_FILENO, TCSANOW, &terminal.found);
    terminal.keyboardTaken = 0;
  }
}

}  // namespace console
