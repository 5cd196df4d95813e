/*
 * Exercises the heap over a 4096-byte region that each fixture test gets afresh, and over one too
 * small to use. The largest free size before and after a round of calls shows whether freed blocks
 * were joined again, since the list itself is private.
 */
#include "console/dos/heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace dos {
namespace {

class HeapTest : public ::testing::Test {
 protected:
  void SetUp() override { heap.init(region.data(), region.size()); }
  alignas(16) std::vector<unsigned char> region = std::vector<unsigned char>(4096);
  Heap heap;
};

TEST_F(HeapTest, BlocksAreAlignedDistinctAndInsideTheRegion) {
  std::vector<unsigned char*> blocks;
  // A request of 0 still takes a block of its own, so its address differs from the others.
  for (std::size_t size : {1u, 7u, 16u, 100u, 0u}) {
    auto* block = static_cast<unsigned char*>(heap.allocate(size));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % Heap::kAlignment, 0u);
    EXPECT_GE(block, region.data());
    EXPECT_LE(block + size, region.data() + region.size());
    for (const unsigned char* other : blocks) EXPECT_NE(block, other);
    blocks.push_back(block);
  }
}

TEST_F(HeapTest, ExhaustionGivesNullAndFreedStorageComesBackWhole) {
  std::size_t whole = heap.largestFree();
  EXPECT_GT(whole, 4000u);
  EXPECT_EQ(heap.allocate(whole + 1), nullptr);
  // Freed in an order that needs joining on both sides.
  void* a = heap.allocate(500);
  void* b = heap.allocate(500);
  void* c = heap.allocate(500);
  ASSERT_NE(c, nullptr);
  heap.release(a);
  heap.release(c);
  // c has joined the free rest behind it, but b still separates that from a.
  EXPECT_LT(heap.largestFree(), whole);
  heap.release(b);
  EXPECT_EQ(heap.largestFree(), whole);
  void* all = heap.allocate(whole);
  EXPECT_NE(all, nullptr);
  // The request for whole bytes was an exact fit, so the free list is empty now.
  EXPECT_EQ(heap.allocate(1), nullptr);
  heap.release(all);
  heap.release(nullptr);
  EXPECT_EQ(heap.largestFree(), whole);
}

TEST_F(HeapTest, AFreedBlockIsReusedAndKeepsNeighboursIntact) {
  auto* first = static_cast<unsigned char*>(heap.allocate(64));
  auto* second = static_cast<unsigned char*>(heap.allocate(64));
  for (int i = 0; i < 64; ++i) second[i] = static_cast<unsigned char>(i);
  heap.release(first);
  // With 8-byte pointers the freed block has 80 bytes (64 and a header of 16) and 48 are needed,
  // so it is split and 32 stay free before second.
  auto* again = static_cast<unsigned char*>(heap.allocate(32));
  EXPECT_EQ(again, first);
  for (int i = 0; i < 32; ++i) again[i] = 0xff;
  for (int i = 0; i < 64; ++i) EXPECT_EQ(second[i], i);
}

TEST(HeapRegion, TooSmallARegionHasNoStorage) {
  unsigned char tiny[4];
  Heap heap;
  heap.init(tiny, sizeof tiny);
  EXPECT_EQ(heap.allocate(1), nullptr);
  EXPECT_EQ(heap.largestFree(), 0u);
}

}  // namespace
}  // namespace dos
