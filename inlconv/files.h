// The converter's two files: the input read byte by byte and the include file written item by
// item, on disk or on one of the devices reachable by name. files.cc holds what every platform
// shares (which device a name opens, by devices.h, and the devices' rules); what is marked as
// the platform's is one file per platform: files-posix.cc (with files-posix.h, the parts its
// tests look at) and files-win32.cc (with files-win32.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "inlconv/devices.h"
#include "inlconv/errors.h"

namespace inlconv {

/// The input file, opened for reading and writing (only for reading on read-only media).
class InputFile {
 public:
  /// Opens `name`, its first 255 characters; a file that is not found is created empty. A read-only
  /// file stops with error 75. Failures stop at `position`.
  static InputFile open(std::string_view name, int position);
  /// The length in bytes, as the file system reports it now; a device stops with error 5. It is
  /// the length taken, which the reads hold the file to.
  std::int64_t inputLength(int position);
  /// Byte k (from 1) by its position; 0 beyond the length taken; k = 0 stops with error 63. A
  /// byte within the length taken that is no longer there (the file was shortened meanwhile)
  /// stops with error 62.
  int readInputByte(std::int32_t k, int position) const;
  /// Closes the file; a failure that the file system reports stops at `position`. The
  /// platform's.
  void close(int position);

 private:
  friend class IncludeFile;  // for the same-file guard

  /// The platform's: opens the disk file `name` as the rules of `open` say; its descriptor.
  static int openDisk(std::string_view name, int position);
  /// The platform's: the disk file's length.
  std::int64_t diskLength(int position) const;
  /// The platform's: byte k (from 1) of the disk file, -1 when the file ends before it.
  int readDiskByte(std::int32_t k, int position) const;

  Device device_ = Device::kDisk;
  int fd_ = -1;
  std::int64_t lengthTaken_ = 0;
};

/// The include file, written strictly front to back, every item at once.
class IncludeFile {
 public:
  /// Creates or empties `name`, its first 255 characters. When it is the open `input` itself, stops
  /// with error 55, and when it is a read-only file with error 75, before anything is emptied.
  /// Failures stop at `position`.
  static IncludeFile create(std::string_view name, const InputFile& input, int position);
  /// Appends the bytes of `text` as one write; an empty text adds nothing.
  void writeItem(std::string_view text, int position);
  /// Appends the line end 13 10 as one write.
  void writeLineEnd(int position);
  /// Closes the file; a failure that the file system reports stops at `position`. The
  /// platform's.
  void close(int position);

 private:
  /// Hands `bytes` to the device or the disk file by the devices' rules.
  void appendBytes(std::string_view bytes, int position);

  /// The platform's: creates or empties the disk file `name` as the rules of `create` say.
  static int createDisk(std::string_view name, const InputFile& input, int position);
  /// The platform's: opens a printer; one that cannot be had stops with error 24.
  static int openPrinter(Device printer, int position);
  /// The platform's: hands `bytes` to the disk file as one write.
  void writeToDisk(std::string_view bytes, int position);
  /// The platform's: hands `bytes` to the printer one byte at a time.
  void writeToPrinter(std::string_view bytes, int position);

  Device device_ = Device::kDisk;
  int fd_ = -1;
};

/// The platform's: opening a serial port always fails, with error 68 when there is no such
/// port, else 64 for its settings.
[[noreturn]] void refuseSerialPort(Device port, int position);

/// The platform's: the error number of the close that has just failed, asked at once; 0
/// when nothing was lost and there is nothing to report.
int closeFailure();

/// Closes both files; a failure reported by the file system stops at `position`.
void closeFiles(InputFile& input, IncludeFile& include, int position);

}  // namespace inlconv
