// The heap of the DOS build: the storage between the program's data and its stack, handed out
// for operator new and malloc. No system allocator exists below it.
#pragma once

#include <cstddef>

namespace dos {

/// A heap over one fixed region: first fit, free blocks kept in address order and joined
/// with their neighbours when freed, so that freed storage can be had again whole.
class Heap {
 public:
  /// Alignment of every block handed out.
  static constexpr std::size_t kAlignment = 2 * sizeof(void*);

  /// Takes the `size` bytes at `start` as the heap's region, all of it free.
  void init(void* start, std::size_t size);
  /// A block of at least `size` bytes, or nullptr when no free block is large enough.
  void* allocate(std::size_t size);
  /// Gives back a block from `allocate`; nullptr is ignored.
  void release(void* payload);
  /// The bytes of the largest block that `allocate` could hand out now.
  std::size_t largestFree() const;

 private:
  struct FreeBlock {
    std::size_t size;  // the whole block, header included
    FreeBlock* next;
  };
  FreeBlock* free_ = nullptr;
};

}  // namespace dos
