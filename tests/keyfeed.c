/* For the Windows tests: puts key events into the console's input, as if typed ahead, and
 * then runs a command in the same console, so that a test can type what a terminal cannot
 * send (AltGr, a repeat count, non-ASCII characters, keys back to back with no time between
 * them). Each event is VK,CHARACTER,CONTROLKEYS[,REPEAT] (numbers as C writes them); it is
 * pressed and released. Exits with the command's exit code.
 * Usage: keyfeed "EVENT EVENT ..." PROGRAM [ARGUMENT...] */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

static int feed(HANDLE in, const char *events) {
  char *copy = _strdup(events);
  for (char *event = strtok(copy, " "); event; event = strtok(NULL, " ")) {
    unsigned long field[4] = {0, 0, 0, 1};
    char *at = event;
    for (int i = 0; i < 4 && *at; ++i) {
      field[i] = strtoul(at, &at, 0);
      if (*at == ',') ++at;
    }
    INPUT_RECORD record[2];
    memset(record, 0, sizeof record);
    for (int i = 0; i < 2; ++i) {
      record[i].EventType = KEY_EVENT;
      record[i].Event.KeyEvent.bKeyDown = i == 0;
      record[i].Event.KeyEvent.wVirtualKeyCode = (WORD)field[0];
      record[i].Event.KeyEvent.uChar.UnicodeChar = (WCHAR)field[1];
      record[i].Event.KeyEvent.dwControlKeyState = (DWORD)field[2];
      record[i].Event.KeyEvent.wRepeatCount = (WORD)field[3];
    }
    DWORD written = 0;
    if (!WriteConsoleInputW(in, record, 2, &written) || written != 2) return 0;
  }
  free(copy);
  return 1;
}

int main(int argc, char **argv) {
  if (argc < 3) return 2;
  if (!feed(GetStdHandle(STD_INPUT_HANDLE), argv[1])) return 3;
  char line[32768] = "";
  for (int i = 2; i < argc; ++i) {
    snprintf(line + strlen(line), sizeof line - strlen(line), "%s\"%s\"", i > 2 ? " " : "",
             argv[i]);
  }
  STARTUPINFOA start;
  PROCESS_INFORMATION process;
  memset(&start, 0, sizeof start);
  start.cb = sizeof start;
  if (!CreateProcessA(NULL, line, NULL, NULL, TRUE, 0, NULL, NULL, &start, &process)) return 4;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  return (int)status;
}
