// The converter's two files: the input read byte by byte and the include file written item by
// item, on disk or on one of the devices reachable by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace inlconv {

/// What a name stands for: a disk file, or the device its first five characters name.
enum class Device {
  kDisk,
  kScreen,
  kNull,
  kKeyboard,
  kPrinter1,
  kPrinter2,
  kPrinter3,
  kSerial1,
  kSerial2
};

/// The device that `name` begins with ("SCRN:", "NULL:", "KYBD:", "LPT1:" to "LPT3:",
/// "COM1:", "COM2:", letter case aside), or kDisk.
Device deviceOf(std::string_view name);

/// The run-time error number for a failed file operation's errno. `directoryExists` tells a
/// missing file (53) from a missing directory (76) when errno is ENOENT.
int fileErrorNumber(int errnoValue, bool directoryExists);

/// The path of the existing file or directory that `name` means: each component matched
/// exactly first and otherwise regardless of the case of the letters a to z (the first match
/// in byte order); a component that matches nothing stays as given.
std::string resolveName(std::string_view name);

/// The input file, opened for reading and writing.
class InputFile {
 public:
  /// Opens `name`; a file that is not found is created empty. Failures stop at `position`.
  static InputFile open(std::string_view name, int position);
  /// The length in bytes, as the file system reports it now.
  std::int64_t inputLength(int position) const;
  /// Byte k (from 1) by its position; 0 beyond the end; k = 0 stops with error 63.
  int readInputByte(std::int32_t k, int position) const;
  /// Closes the file; a failure that the file system reports stops at `position`.
  void close(int position);

  /// The descriptor of a disk file, or -1.
  int fd() const { return fd_; }

 private:
  Device device_ = Device::kDisk;
  int fd_ = -1;
};

/// The include file, written strictly front to back, every item at once.
class IncludeFile {
 public:
  /// Creates or empties `name`. When it is the open `input` itself, stops with error 55 before
  /// anything is emptied. Failures stop at `position`.
  static IncludeFile create(std::string_view name, const InputFile& input, int position);
  /// Appends the bytes of `text` as one write; an empty text adds nothing.
  void writeItem(std::string_view text, int position);
  /// Appends the line end 13 10 as one write.
  void writeLineEnd(int position);
  /// Closes the file; a failure that the file system reports stops at `position`.
  void close(int position);

  /// The descriptor of a disk file or printer, or -1.
  int fd() const { return fd_; }

 private:
  void write(std::string_view bytes, int position);
  void writeToPrinter(std::string_view bytes, int position);

  Device device_ = Device::kDisk;
  int fd_ = -1;
};

/// Closes both files; a failure reported by the file system stops at `position`.
void closeFiles(InputFile& input, IncludeFile& include, int position);

}  // namespace inlconv
