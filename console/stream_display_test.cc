/*
 * Drives StreamDisplay through its public calls and compares the bytes that reach send(), which
 * each subclass here overrides to append to a string instead of writing to standard output. The
 * Answer given to the constructor picks the case: a regular file, a pipe, or an output that cannot
 * be told from a file. Most tests write text, may report a program file, call finish() and then
 * look at the string.
 */
#include "console/stream_display.h"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

// A regular file whose bytes are caught; descriptor 7 stands for the output file itself, and
// descriptor 9 for a file that cannot be looked at.
class HeldStream : public StreamDisplay {
 public:
  HeldStream() : StreamDisplay(80, "\n", Answer::kYes) {}
  std::string bytes;

 protected:
  void send(std::string_view sent) override { bytes.append(sent); }
  Answer isOutputFile(int fd) const override {
    if (fd == 9) return Answer::kCannotTell;
    return fd == 7 ? Answer::kYes : Answer::kNo;
  }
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
  // Written after the match, so the test covers both the text already held and the text still to
  // come.
  stream.writeCells("report");
  stream.finish();
  EXPECT_EQ(stream.bytes, "");
}

TEST(StreamDisplay, AFileThatCannotBeToldFromTheOutputIsTakenForItAndTheTextDropped) {
  HeldStream looked;
  looked.writeCells("help");
  looked.programFileOpened(9);
  looked.finish();
  EXPECT_EQ(looked.bytes, "");
  HeldStream unseen;
  unseen.writeCells("help");
  unseen.programFileUnseen();
  unseen.finish();
  EXPECT_EQ(unseen.bytes, "");
}

TEST(StreamDisplay, OutputThatCannotBeToldFromAFileGetsNoText) {
  class UnknownStream : public StreamDisplay {
   public:
    UnknownStream() : StreamDisplay(80, "\n", Answer::kCannotTell) {}
    std::string bytes;

   protected:
    void send(std::string_view sent) override { bytes.append(sent); }
  } stream;
  stream.writeCells("help");
  stream.finish();
  // Unlike the kYes stream, which sends directly once finished, this one stays silent even after
  // finish().
  stream.writeCells("after");
  EXPECT_EQ(stream.bytes, "");
}

TEST(StreamDisplay, APipeIsNoFileOfTheProgramsOwn) {
  class Pipe : public StreamDisplay {
   public:
    Pipe() : StreamDisplay(80, "\n") {}
    std::string bytes;

   protected:
    void send(std::string_view sent) override { bytes.append(sent); }
  } stream;
  // The same call makes a regular file lose its text; with the default Answer::kNo it must change
  // nothing.
  stream.programFileUnseen();
  stream.writeCells("report");
  EXPECT_EQ(stream.bytes, "report");
  EXPECT_FALSE(stream.holdsText());
}

TEST(StreamDisplay, KeepsTheLastOfALongTextAndSendsNothingBeforeTheEnd) {
  HeldStream stream;
  std::string text;
  // Runs past 524288 bytes, twice the 262144 held, so the oldest text must be dropped many times
  // over.
  for (int line = 0; text.size() <= 2 * StreamDisplay::kMostHeldBytes; ++line) {
    std::string item = "line " + std::to_string(line);
    stream.writeCells(item);
    stream.endLine();
    text += item + "\n";
  }
  EXPECT_EQ(stream.bytes, "");
  stream.finish();
  // The cut is by bytes, so the kept text may begin in the middle of a line.
  EXPECT_EQ(stream.bytes, text.substr(text.size() - StreamDisplay::kMostHeldBytes));
}

TEST(StreamDisplay, ALongTextStillGivesWayToTheProgramsOwnFile) {
  HeldStream stream;
  // A single piece of 262145 bytes, one more than the buffer takes.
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
  stream.finish();
  EXPECT_EQ(stream.bytes, "report");
}

}  // namespace
}  // namespace console
