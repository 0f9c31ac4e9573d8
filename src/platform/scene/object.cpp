#include "platform/scene/object.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <mutex>
#include <new>
#include <vector>

#include "platform/scene/authored.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif

namespace varnokast {

namespace {

// Anchors come from blocks of their own, four to a line of memory, and the lowest free place is always handed out
// first. So the anchors of the objects alive lie packed together at the start of the first blocks, and a frame that
// follows many references reads few lines. The objects of one size, mostly of one kind, share their blocks: a pass
// over the components of a kind, made one after another, reads their anchors in a row. Objects are made and destroyed
// far less often than their references are followed, so one lock serves every thread: it costs about what the general
// allocator did.

static_assert(sizeof(Anchor) == 16 && alignof(Anchor) <= 16);

constexpr size_t kBlockBytes = size_t{1} << 16;
constexpr size_t kPlacesPerBlock = kBlockBytes / sizeof(Anchor);
constexpr size_t kWordsPerBlock = kPlacesPerBlock / 64;

/// A block starts with which of its places are taken; the places that this takes up count as taken for good.
struct Block {
  uint64_t taken[kWordsPerBlock];
  struct Pool* pool;
  uint32_t index;  ///< in the order blocks were made
  uint32_t firstFree;  ///< no word before this one has a free place
};

constexpr size_t kHeaderPlaces = (sizeof(Block) + sizeof(Anchor) - 1) / sizeof(Anchor);

Block& BlockOf(const Anchor* anchor) {
  return *reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(anchor) & ~(kBlockBytes - 1));
}

// A free anchor may not be read or written.
void Hide([[maybe_unused]] void* anchor) {
#if __has_feature(address_sanitizer)
  ASAN_POISON_MEMORY_REGION(anchor, sizeof(Anchor));
#endif
}

void Show([[maybe_unused]] void* anchor) {
#if __has_feature(address_sanitizer)
  ASAN_UNPOISON_MEMORY_REGION(anchor, sizeof(Anchor));
#endif
}

/// It is never destroyed: objects that statics own free their anchors after every destructor.
std::mutex& TheLock() {
  static auto* const lock = new std::mutex;
  return *lock;
}

/// The anchors of the objects of some sizes. Used with the lock held.
struct Pool {
  std::vector<Block*> blocks;
  size_t firstFree = 0;  ///< no block before this one has a free place

  void* Take() {
    for (; firstFree < blocks.size(); ++firstFree) {
      Block& block = *blocks[firstFree];
      for (; block.firstFree < kWordsPerBlock; ++block.firstFree) {
        uint64_t& word = block.taken[block.firstFree];
        if (~word == 0) continue;
        const int bit = std::countr_one(word);
        word |= uint64_t{1} << bit;
        return reinterpret_cast<Anchor*>(&block) + block.firstFree * 64 + bit;
      }
    }
    auto* block = static_cast<Block*>(::operator new(kBlockBytes, std::align_val_t{kBlockBytes}));
    block->index = static_cast<uint32_t>(blocks.size());
    block->pool = this;
    block->firstFree = 0;
    std::fill(std::begin(block->taken), std::end(block->taken), 0);
    for (size_t place = 0; place < kHeaderPlaces; ++place) block->taken[place / 64] |= uint64_t{1} << (place % 64);
    for (size_t place = kHeaderPlaces; place < kPlacesPerBlock; ++place) Hide(reinterpret_cast<Anchor*>(block) + place);
    blocks.push_back(block);
    return Take(block);
  }

  void Give(Anchor* anchor) {
    Block& block = BlockOf(anchor);
    const size_t place = static_cast<size_t>(anchor - reinterpret_cast<Anchor*>(&block)), word = place / 64;
    block.taken[word] &= ~(uint64_t{1} << (place % 64));
    block.firstFree = std::min<uint32_t>(block.firstFree, static_cast<uint32_t>(word));
    firstFree = std::min<size_t>(firstFree, block.index);
  }

 private:
  /// The first free place of a new block, with the lock held.
  static void* Take(Block* block) {
    const size_t place = kHeaderPlaces;
    block->taken[place / 64] |= uint64_t{1} << (place % 64);
    return reinterpret_cast<Anchor*>(block) + place;
  }
};

constexpr size_t kPoolCount = 64;

/// One for the objects made otherwise than with new, and the rest for the sizes of those made with it.
Pool& PoolFor(size_t size) {
  static auto* const pools = new Pool[kPoolCount];
  return pools[size ? 1 + (size / alignof(std::max_align_t)) % (kPoolCount - 1) : 0];
}

/// The size of the object being made on this thread, from its new until its anchor is made.
thread_local constinit size_t sizeMade = 0;

}  // namespace

void* Object::operator new(size_t size) {
  void* memory = ::operator new(size);
  sizeMade = size;
  return memory;
}

void* Object::operator new(size_t size, std::align_val_t alignment) {
  void* memory = ::operator new(size, alignment);
  sizeMade = size;
  return memory;
}

Anchor* Anchor::Make(Object* object) {
  void* place;
  {
    const std::lock_guard hold(TheLock());
    place = PoolFor(std::exchange(sizeMade, 0)).Take();
  }
  Show(place);
  return new (place) Anchor{object};
}

void Anchor::Free(Anchor* anchor) {
  Hide(anchor);
  const std::lock_guard hold(TheLock());
  BlockOf(anchor).pool->Give(anchor);
}

Object::~Object() {
  anchor->object = nullptr;
  Anchor::Release(anchor);
}

const TypeInfo* Object::Type() const {
  if (!cachedType) cachedType = FindType(typeid(*this));
  return cachedType;
}

void RefBase::FailEmpty(std::string_view typeName) {
  throw EmptyReference(fmt::format("used an empty reference to {}", typeName));
}

}  // namespace varnokast
