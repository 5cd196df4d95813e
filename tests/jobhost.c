/* A minimal job-control parent for the terminal tests: runs a command as the terminal's
 * foreground job, and when the job stops, takes the terminal back, creates DIR/stopped and
 * waits for DIR/continue before giving the terminal to the job again and continuing it, as an
 * interactive shell's "fg" does. Unlike a shell it never changes the terminal's modes, so a
 * test can read them from outside while the job is stopped. Exits with the job's status in
 * the shell's form (128 + signal). Usage: jobhost DIR COMMAND... */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

static char *pathIn(const char *dir, const char *name) {
  static char path[4096];
  snprintf(path, sizeof path, "%s/%s", dir, name);
  return path;
}

int main(int argc, char **argv) {
  if (argc < 3) return 2;
  signal(SIGTTOU, SIG_IGN); /* so that the terminal can be taken back from the background */
  pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpid());
    signal(SIGTTOU, SIG_DFL);
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  setpgid(job, job);
  tcsetpgrp(STDIN_FILENO, job);
  for (;;) {
    int status;
    if (waitpid(job, &status, WUNTRACED) < 0) return 1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    fclose(fopen(pathIn(argv[1], "stopped"), "w"));
    struct stat seen;
    while (stat(pathIn(argv[1], "continue"), &seen) != 0) usleep(20000);
    unlink(pathIn(argv[1], "continue"));
    unlink(pathIn(argv[1], "stopped"));
    tcsetpgrp(STDIN_FILENO, job);
    kill(-job, SIGCONT);
  }
}
