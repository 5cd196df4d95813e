/*
 * Checks the two name functions on plain strings: which drive a name refers to, and which full
 * name results from it and a current directory.
 */
#include "inlconv/names-dos.h"

#include <gtest/gtest.h>

namespace inlconv {
namespace {

// The current drive 2 is C: and counts only without a prefix; a small d gives 3 like a capital
// one.
TEST(DosNames, TheDriveOfAName) {
  EXPECT_EQ(driveOfName("SIX.COM", 2), 2);
  EXPECT_EQ(driveOfName("A:SIX.COM", 2), 0);
  EXPECT_EQ(driveOfName("d:\\X", 2), 3);
}

TEST(DosNames, TheFullNameAsDosMakesIt) {
  struct Case {
    const char* name;
    const char* currentDirectory;
    const char* full;
  } const cases[] = {
      {"SIX.COM", "", "C:\\SIX.COM"},
      {"six.com", "", "C:\\SIX.COM"},
      {"C:\\.\\SIX.COM", "", "C:\\SIX.COM"},
      {"C:SIX.COM", "WORK", "C:\\WORK\\SIX.COM"},
      {"SIX.COM", "WORK\\SUB", "C:\\WORK\\SUB\\SIX.COM"},
      {"..\\SIX.COM", "WORK\\SUB", "C:\\WORK\\SIX.COM"},
      {"\\WORK\\SUB\\..\\SIX.COM", "OTHER", "C:\\WORK\\SIX.COM"},
      {"/work/six.com", "", "C:\\WORK\\SIX.COM"},
      {"..\\..\\..\\SIX.COM", "WORK", "C:\\SIX.COM"},
      {"LONGFILENAME.COMMAND", "", "C:\\LONGFILE.COM"},
      {"PROG.", "", "C:\\PROG"},
      {"DIR.EXT\\PROG", "", "C:\\DIR.EXT\\PROG"},
      {"C:\\", "WORK", "C:\\"},
      {"SUB\\\\SIX.COM", "", "C:\\SUB\\SIX.COM"},
  };
  // Drive 2 puts "C:" in front. Surplus ".." parts stop at the root, so three of them from WORK
  // still give C:\SIX.COM.
  for (const Case& c : cases)
    EXPECT_EQ(fullDosName(c.name, 2, c.currentDirectory), c.full) << c.name;
}

}  // namespace
}  // namespace inlconv
