/*
 * Keeps the free blocks in one address-ordered list threaded through the free storage itself. A
 * fresh region is a single block; allocating cuts the front off the first block that is large
 * enough, and releasing puts a block back in its place and joins it with neighbours that touch it.
 * Block sizes stay multiples of the alignment, which keeps the start of each split-off rest
 * aligned.
 */
#include "console/dos/heap.h"

#include <cstdint>

namespace dos {
namespace {

// A block's header holds its size; the caller's bytes follow it, aligned.
constexpr std::size_t kHeader = Heap::kAlignment;

constexpr std::size_t roundUp(std::size_t bytes) {
  return (bytes + Heap::kAlignment - 1) & ~(Heap::kAlignment - 1);
}

}  // namespace

void Heap::init(void* start, std::size_t size) {
  auto first = reinterpret_cast<std::uintptr_t>(start);
  std::uintptr_t aligned = roundUp(first);
  free_ = nullptr;
  // A region without room for one list node after aligning leaves the list empty, so allocate
  // returns nullptr; the test also keeps the subtraction below from wrapping.
  if (size < aligned - first + roundUp(sizeof(FreeBlock))) return;
  std::size_t usable = (size - (aligned - first)) & ~(kAlignment - 1);
  // The first block starts at the aligned address within the storage given.
  free_ = reinterpret_cast<FreeBlock*>(static_cast<unsigned char*>(start) + (aligned - first));
  free_->size = usable;
  free_->next = nullptr;
}

void* Heap::allocate(std::size_t size) {
  constexpr std::size_t kSmallest = roundUp(sizeof(FreeBlock));
  // Without this limit, adding the header and rounding up could wrap round to a small block.
  if (size > SIZE_MAX / 2) return nullptr;
  std::size_t needed = roundUp(size + kHeader);
  if (needed < kSmallest) needed = kSmallest;
  for (FreeBlock** link = &free_; *link != nullptr; link = &(*link)->next) {
    FreeBlock* block = *link;
    if (block->size < needed) continue;
    if (block->size - needed >= kSmallest) {
      // The rest stays free, in the block's place in the list.
      auto* rest = reinterpret_cast<FreeBlock*>(reinterpret_cast<char*>(block) + needed);
      rest->size = block->size - needed;
      rest->next = block->next;
      *link = rest;
      block->size = needed;
    } else {
      *link = block->next;
    }
    return reinterpret_cast<char*>(block) + kHeader;
  }
  return nullptr;
}

void Heap::release(void* payload) {
  if (payload == nullptr) return;
  auto* block = reinterpret_cast<FreeBlock*>(static_cast<char*>(payload) - kHeader);
  FreeBlock* before = nullptr;
  FreeBlock* after = free_;
  while (after != nullptr && after < block) {
    before = after;
    after = after->next;
  }
  block->next = after;
  // The block behind is absorbed first, so that the join with the one before takes over the
  // combined size and the right link: with A and C free, releasing B between them makes B+C, then
  // A+B+C.
  if (after != nullptr &&
      reinterpret_cast<char*>(block) + block->size == reinterpret_cast<char*>(after)) {
    block->size += after->size;
    block->next = after->next;
  }
  if (before == nullptr) {
    free_ = block;
  } else if (reinterpret_cast<char*>(before) + before->size == reinterpret_cast<char*>(block)) {
    before->size += block->size;
    before->next = block->next;
  } else {
    before->next = block;
  }
}

std::size_t Heap::largestFree() const {
  std::size_t largest = 0;
  for (const FreeBlock* block = free_; block != nullptr; block = block->next) {
    if (block->size > largest) largest = block->size;
  }
  return largest > kHeader ? largest - kHeader : 0;
}

}  // namespace dos
