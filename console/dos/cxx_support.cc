// What the C++ code of the DOS build needs from a run-time library that it does not have:
// storage (operator new and delete, malloc and free over the heap between the data and the
// stack), the helpers that g++ calls (64-bit division, the library's failure functions,
// registering destructors) and the process's end. The memory routines are in string.S.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string_view>

#include "console/display.h"
#include "console/dos/division.h"
#include "console/dos/heap.h"
#include "console/dos/machine.h"
#include "console/process.h"

extern "C" {
extern char __heap_start[];       // the linker script's: the end of the cleared data
extern std::uint32_t dosHeapEnd;  // crt0.S's: the bottom of the stack
}

namespace {

// The C library's own state, as a system's allocator keeps it.
struct Allocator {
  dos::Heap heap;
  bool ready = false;
  std::new_handler onExhausted = nullptr;
};
Allocator storage;

dos::Heap& heap() {
  if (!storage.ready) {
    auto start = reinterpret_cast<std::uintptr_t>(__heap_start);
    storage.heap.init(__heap_start, dosHeapEnd > start ? dosHeapEnd - start : 0);
    storage.ready = true;
  }
  return storage.heap;
}

// A fault of the program itself, which no input can cause: its name on a line of its own,
// then the end with everything given back.
[[noreturn]] void abortRun(std::string_view what) {
  console::Display& display = console::openDisplay();
  display.endLine();
  display.writeCells("Internal error: ");
  display.writeCells(what.substr(0, 40));
  display.setCursorVisible(true);
  std::exit(0);
}

// Storage for operator new: the new-handler is called while there is none, as the standard
// asks; without a handler the run cannot go on.
void* allocateOrHandle(std::size_t size) {
  for (;;) {
    if (void* block = heap().allocate(size)) return block;
    if (storage.onExhausted == nullptr) abortRun("out of storage");
    storage.onExhausted();
  }
}

}  // namespace

namespace std {

new_handler set_new_handler(new_handler handler) noexcept {
  new_handler before = storage.onExhausted;
  storage.onExhausted = handler;
  return before;
}

new_handler get_new_handler() noexcept { return storage.onExhausted; }

// The library's failures, which it reports by these calls when built without exceptions.
void __throw_bad_alloc() {
  if (storage.onExhausted != nullptr) storage.onExhausted();
  abortRun("out of storage");
}
void __throw_bad_array_new_length() { __throw_bad_alloc(); }
void __throw_length_error(const char* what) { abortRun(what); }
void __throw_logic_error(const char* what) { abortRun(what); }
void __throw_out_of_range(const char* what) { abortRun(what); }
void __throw_out_of_range_fmt(const char* what, ...) { abortRun(what); }
void __throw_invalid_argument(const char* what) { abortRun(what); }
void __throw_bad_optional_access() { abortRun("bad optional access"); }

}  // namespace std

void* operator new(std::size_t size) { return allocateOrHandle(size); }
void* operator new[](std::size_t size) { return allocateOrHandle(size); }
void operator delete(void* block) noexcept { heap().release(block); }
void operator delete[](void* block) noexcept { heap().release(block); }
void operator delete(void* block, std::size_t) noexcept { heap().release(block); }
void operator delete[](void* block, std::size_t) noexcept { heap().release(block); }

extern "C" {

void* malloc(std::size_t size) { return heap().allocate(size); }
void free(void* block) { heap().release(block); }

// The system's error of the last failed call, as the C library keeps it.
int* __errno_location() {
  static int lastError = 0;
  return &lastError;
}

// The destructors of static objects are never run: the process's storage goes back to the
// system whole, and the end routines give back the console before the process ends.
void* __dso_handle = nullptr;
int __cxa_atexit(void (*)(void*), void*, void*) { return 0; }
void __cxa_pure_virtual() { abortRun("pure virtual call"); }

// Every end of the process: the console given back first, whoever ends it.
void exit(int code) {
  console::giveConsoleBack();
  dos::terminateProcess(static_cast<std::uint8_t>(code));
}
void _Exit(int code) { exit(code); }
void abort() { abortRun("abort"); }

// 64-bit division, which the processor does not do in one instruction on 32-bit registers.
std::uint64_t __udivmoddi4(std::uint64_t dividend, std::uint64_t divisor,
                           std::uint64_t* remainder) {
  return dos::divideUnsigned(dividend, divisor, remainder);
}
std::uint64_t __udivdi3(std::uint64_t dividend, std::uint64_t divisor) {
  return dos::divideUnsigned(dividend, divisor, nullptr);
}
std::uint64_t __umoddi3(std::uint64_t dividend, std::uint64_t divisor) {
  std::uint64_t remainder = 0;
  dos::divideUnsigned(dividend, divisor, &remainder);
  return remainder;
}
std::int64_t __divmoddi4(std::int64_t dividend, std::int64_t divisor, std::int64_t* remainder) {
  return dos::divideSigned(dividend, divisor, remainder);
}
std::int64_t __divdi3(std::int64_t dividend, std::int64_t divisor) {
  return dos::divideSigned(dividend, divisor, nullptr);
}
std::int64_t __moddi3(std::int64_t dividend, std::int64_t divisor) {
  std::int64_t remainder = 0;
  dos::divideSigned(dividend, divisor, &remainder);
  return remainder;
}

}  // extern "C"
