/* The floor for procprobe's start-up: a C program that prints the same line with puts. */
#include <stdio.h>

int main(void) {
  puts("Your CPU is an [80386]");
  return 0;
}
