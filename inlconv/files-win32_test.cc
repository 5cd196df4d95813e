#include "inlconv/files-win32.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace inlconv {
namespace {

TEST(SystemErrorNumber, TheCodesThroughTheTwoTables) {
  const std::pair<unsigned long, int> cases[] = {
      {2, 53},   // file not found
      {3, 76},   // path not found
      {4, 67},   // too many open files
      {5, 75},   // access denied
      {8, 7},    // not enough memory
      {15, 53},  // invalid drive
      {17, 74},  // not the same device
      {18, 53},  // no more files
      {19, 70},  // write-protected: device fault 0
      {21, 71},  // not ready: fault 2
      {23, 72},  // data error: fault 4
      {28, 27},  // out of paper: fault 9
      {31, 57},  // general failure: fault 12
      {32, 51},  // a sharing violation
      {112, 51}, {0, 51},
  };
  for (const auto& [code, error] : cases) EXPECT_EQ(systemErrorNumber(code), error) << code;
}

TEST(LongPathName, ThePrefixForDrivesAndNetworkPaths) {
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"C:\\dir\\six.com", L"\\\\?\\C:\\dir\\six.com"},
      {L"z:\\", L"\\\\?\\z:\\"},
      {L"\\\\server\\share\\six.com", L"\\\\?\\UNC\\server\\share\\six.com"},
      {L"\\\\?\\C:\\six.com", L"\\\\?\\C:\\six.com"},  // already the long form
      {L"\\\\.\\NUL", L"\\\\.\\NUL"},                  // a device
      {L"\\\\.\\C:\\six.com", L"\\\\.\\C:\\six.com"},
  };
  for (const auto& [full, expected] : cases) EXPECT_EQ(longPathName(full), expected);
}

}  // namespace
}  // namespace inlconv
