/* The floor for inlconv's cost: the same system calls that its conversion makes (open, fstat,
 * create, one pread per input byte, one write per item and line end, close, the report) with
 * nothing else around them. Usage: minimal INPUT OUTPUT */
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static void item(int fd, const char *text, size_t length) {
  if (length > 0 && write(fd, text, length) != (ssize_t)length) _exit(1);
}

static size_t hex(unsigned value, char *out) {
  static const char digits[] = "0123456789ABCDEF";
  size_t n = 0;
  if (value >= 16) out[n++] = digits[value >> 4];
  out[n++] = digits[value & 15];
  return n;
}

int main(int argc, char **argv) {
  if (argc != 3) return 2;
  int in = open(argv[1], O_RDWR);
  struct stat seen;
  if (in < 0 || fstat(in, &seen) != 0 || seen.st_size < 1 || seen.st_size > 32767) return 1;
  int out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (out < 0) return 1;
  int count = (int)seen.st_size;
  for (int k = 1; k <= count; ++k) {
    unsigned char byte = 0;
    if (pread(in, &byte, 1, k - 1) < 0) return 1;
    if ((k - 1) % 5 == 0) {
      item(out, "\r\n", 2);
      item(out, "$INLINE ", 8);
    }
    char digits[2];
    item(out, "&H", 2);
    item(out, digits, hex(byte, digits));
    if (k < count && (k - 1) % 5 != 4) item(out, ",", 1);
  }
  item(out, "\r\n", 2);
  close(in);
  close(out);
  char report[64];
  int length = snprintf(report, sizeof report, "Conversion is complete.  %d  bytes read.\n", count);
  item(STDOUT_FILENO, report, (size_t)length);
  return 0;
}
