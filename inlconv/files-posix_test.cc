/*
 * Checks how errno values become run-time error numbers and how names are matched regardless of
 * case. The first test needs no files; the others share a fixture that builds a small tree in a
 * fresh temporary folder before each test and removes it afterwards.
 */
#include "inlconv/files-posix.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace inlconv {
namespace {

TEST(FileErrorNumber, ErrnoThroughTheTwoTables) {
  // EINVAL and EBUSY have no case of their own and show the default, 51.
  const std::pair<int, int> cases[] = {
      {EROFS, 70},        {ENXIO, 71},   {ENODEV, 71}, {ENOMEDIUM, 71}, {EIO, 57},    {ENOTDIR, 76},
      {ENAMETOOLONG, 76}, {ELOOP, 76},   {EMFILE, 67}, {ENFILE, 67},    {EACCES, 75}, {EPERM, 75},
      {EISDIR, 75},       {ETXTBSY, 75}, {ENOMEM, 7},  {EXDEV, 74},     {EINVAL, 51}, {EBUSY, 51},
  };
  for (const auto& [errnoValue, error] : cases) {
    EXPECT_EQ(fileErrorNumber(errnoValue, true), error) << errnoValue;
  }
  EXPECT_EQ(fileErrorNumber(ENOENT, true), 53);
  EXPECT_EQ(fileErrorNumber(ENOENT, false), 76);
}

class ResolveName : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so this must be a writable array.
    char pattern[] = "/tmp/resolveXXXXXX";
    root_ = mkdtemp(pattern);
    std::filesystem::create_directories(root_ / "Sub" / "deeper");
    for (const char* name : {"hello.com", "Sub/deeper/Prog.Com", "Twin.inc", "twin.INC"}) {
      std::ofstream(root_ / name) << "x";
    }
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::string at(const std::string& name) { return (root_ / name).string(); }
  // The path that `name` in the folder means; every folder on the way can be read.
  std::string resolve(const std::string& name) {
    // Starts nonzero, so the check below proves that resolveName sets it.
    int failure = -1;
    std::string path = resolveName(at(name), failure);
    EXPECT_EQ(failure, 0) << name;
    return path;
  }
  std::filesystem::path root_;
};

TEST_F(ResolveName, ExactFirstThenRegardlessOfCase) {
  EXPECT_EQ(resolve("hello.COM"), at("hello.com"));
  EXPECT_EQ(resolve("HELLO.COM"), at("hello.com"));
  EXPECT_EQ(resolve("sub/DEEPER/prog.com"), at("Sub/deeper/Prog.Com"));
  EXPECT_EQ(resolve("twin.INC"), at("twin.INC"));  // the exact name wins
  EXPECT_EQ(resolve("TWIN.INC"), at("Twin.inc"));  // else the first in byte order
}

TEST_F(ResolveName, WhatMatchesNothingStaysAsGiven) {
  EXPECT_EQ(resolve("New.INC"), at("New.INC"));
  // "Missing" cannot be opened as a folder; ENOENT there counts as no matches, not a failure, so
  // "x.COM" stays too.
  EXPECT_EQ(resolve("sub/Missing/x.COM"), at("Sub/Missing/x.COM"));
  EXPECT_EQ(resolve("./sub/../HELLO.com"), at("./Sub/../hello.com"));
}

}  // namespace
}  // namespace inlconv
