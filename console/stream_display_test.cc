/*
 * Checks when held text reaches a regular file: at `finish`, once, and not if the program opened
 * that same file. The subclass replaces both platform calls, so no real descriptor is touched.
 */
#include "console/stream_display.h"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

// A regular file whose bytes are caught; descriptor 7 stands for the output file itself.
class HeldStream : public StreamDisplay {
 public:
  HeldStream() : StreamDisplay(80, "\n", true) {}
  std::string bytes;

 protected:
  void send(std::string_view sent) override { bytes.append(sent); }
  bool isOutputFile(int fd) const override { return fd == 7; }
};

TEST(StreamDisplay, TextForARegularFileWaitsForTheEndOfTheRun) {
  HeldStream stream;
  stream.writeCells("Enter");
  stream.endLine();
  stream.programFileOpened(3);  // another file: the text still goes out
  EXPECT_EQ(stream.bytes, "");
  stream.finish();
  EXPECT_EQ(stream.bytes, "Enter\n");
  stream.writeCells("after");  // after the end nothing is held any more
  EXPECT_EQ(stream.bytes, "Enter\nafter");
}

TEST(StreamDisplay, TextForTheProgramsOwnFileIsDropped) {
  HeldStream stream;
  stream.writeCells("help");
  stream.programFileOpened(7);
  // "help" went when the held count was reset; this text is refused by the dropping flag instead.
  stream.writeCells("report");
  stream.finish();
  EXPECT_EQ(stream.bytes, "");
}

TEST(StreamDisplay, KeepsTheLastOfALongTextAndSendsNothingBeforeTheEnd) {
  HeldStream stream;
  std::string text;
  // Runs past two full rings so that writes cross the ring's end. The text stops at 524293 bytes,
  // which leaves `heldEnd_` at 5, so `finish` sends 262139 bytes from offset 5 and then the first
  // 5.
  for (int line = 0; text.size() <= 2 * StreamDisplay::kMostHeldBytes; ++line) {
    std::string item = "line " + std::to_string(line);
    stream.writeCells(item);
    stream.endLine();
    text += item + "\n";
  }
  EXPECT_EQ(stream.bytes, "");
  stream.finish();
  EXPECT_EQ(stream.bytes, text.substr(text.size() - StreamDisplay::kMostHeldBytes));
}

TEST(StreamDisplay, ALongTextStillGivesWayToTheProgramsOwnFile) {
  HeldStream stream;
  // One byte more than the ring holds: the overflow must be discarded, not sent early, or it would
  // already be in the program's file.
  stream.writeCells(std::string(StreamDisplay::kMostHeldBytes + 1, 'x'));
  stream.programFileOpened(7);
  stream.writeCells("report");
  stream.finish();
  EXPECT_EQ(stream.bytes, "");
}

TEST(StreamDisplay, ASecondEndSendsNothingMore) {
  HeldStream stream;
  stream.writeCells("report");
  stream.finish();
  // Returns at once, because the first call cleared `holding_`.
  stream.finish();
  EXPECT_EQ(stream.bytes, "report");
}

}  // namespace
}  // namespace console
