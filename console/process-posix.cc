// The process on POSIX systems: the standard descriptors and the signals made fit for the
// run, the terminal given back on exit and before the default action of the signals that end
// the process (SIGINT, SIGTERM, SIGHUP and SIGQUIT; those ignored at start stay ignored),
// after the console text held for a regular file has been handed over; the other ending
// signals are held off while that text goes, so that a second one cannot cut it short.
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "console/console-posix.h"
#include "console/display.h"
#include "console/posix_calls.h"
#include "console/process.h"

namespace console {
namespace {

constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

bool ignoredAtStart(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

// The signals that end the process, as a set.
sigset_t fatalSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kFatalSignals) sigaddset(&set, signal);
  return set;
}

void onFatalSignal(int signal) {
  int savedErrno = errno;
  sendHeldText();
  giveConsoleBack();
  // SA_RESETHAND has put the default action back; it takes effect when the handler returns.
  raise(signal);
  // cppcheck-suppress unreachableCode ; raise returns: the signal is blocked in its handler
  errno = savedErrno;
}

}  // namespace

void prepareProcess() {
  // A descriptor closed at start would be taken by the first file opened, and the console's
  // text would then land in that file. Without /dev/null, the reading end of a pipe whose
  // other end is closed does: it reads as at its end and refuses every write.
  for (int fd = 0; fd <= 2; ++fd) {
    if (retryInterrupted([fd] { return fcntl(fd, F_GETFD); }) != -1 || errno != EBADF) continue;
    int opened = retryInterrupted([] { return ::open("/dev/null", O_RDWR); });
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

void handOverHeldText() {
  sigset_t ending = fatalSignals();
  sigset_t before;
  bool held = pthread_sigmask(SIG_BLOCK, &ending, &before) == 0;
  openDisplay().finish();
  if (held) pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void installConsoleGuards() {
  if (consoleState.guardsInstalled) return;
  consoleState.guardsInstalled = true;
  std::atexit(giveConsoleBack);
  for (int signal : kFatalSignals) {
    if (ignoredAtStart(signal)) continue;
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    // A second ending signal waits until this one's handler is done: it would end the process
    // with the held text only partly handed over.
    action.sa_mask = fatalSignals();
    sigaction(signal, &action, nullptr);
  }
  consoleState.suspendHandled = !ignoredAtStart(SIGTSTP);
}

}  // namespace console
