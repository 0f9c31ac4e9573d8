#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "platform/scene/object.h"

namespace varnokast {
namespace {

using Objects = std::vector<std::unique_ptr<Object>>;

Objects Make(size_t count) {
  Objects made;
  for (size_t index = 0; index < count; ++index) made.push_back(std::make_unique<Object>());
  return made;
}

/// No two of these share an anchor, and each Ref of the first reads its own object.
void ExpectApart(const std::vector<const Objects*>& groups, const std::vector<Ref<Object>>& gone) {
  std::set<const void*> seen;
  for (const Ref<Object>& ref : gone) {
    EXPECT_FALSE(ref);
    EXPECT_TRUE(seen.insert(ref.Identity()).second);
  }
  for (const Objects* group : groups) {
    for (const std::unique_ptr<Object>& object : *group) {
      const Ref<Object> ref(object.get());
      EXPECT_EQ(ref.Get(), object.get());
      EXPECT_TRUE(seen.insert(ref.Identity()).second) << "an anchor is handed out twice";
    }
  }
}

TEST(References, KeepTheirIdentityAndAnchorUntilTheLastOneGoes) {
  auto target = std::make_unique<Object>();
  const Ref<Object> kept(target.get());
  Ref<Object> copy = kept;
  const void* identity = kept.Identity();
  std::hash<Ref<Object>> hash;
  const size_t hashed = hash(kept);
  target.reset();
  EXPECT_FALSE(kept);
  EXPECT_FALSE(copy);
  EXPECT_EQ(kept.Identity(), identity);
  EXPECT_EQ(hash(kept), hashed);
  EXPECT_TRUE(kept == copy);
  EXPECT_THROW(*kept, EmptyReference);

  // Many objects made and freed while the anchor is referenced never take it.
  for (int round = 0; round < 4; ++round) {
    const Objects made = Make(2000);
    ExpectApart({&made}, {kept});
  }
  copy = nullptr;
  EXPECT_EQ(kept.Identity(), identity);
  EXPECT_FALSE(Ref<Object>().Identity());
}

// Content is loaded on workers and destroyed on the main thread, and runtimes owned by statics or thread storage free
// their objects after every other destructor of the thread has run.
TEST(References, AnchorsGoBetweenThreadsAndOutliveAThreadsStorage) {
  constexpr size_t kEach = 1500;
  std::vector<Objects> fromWorkers(4);
  std::vector<Ref<Object>> gone;
  Objects mine = Make(kEach);
  std::vector<Objects> toWorkers;
  for (size_t index = 0; index < fromWorkers.size(); ++index) {
    toWorkers.emplace_back();
    for (size_t count = 0; count < kEach / 4; ++count) {
      toWorkers.back().push_back(std::move(mine.back()));
      mine.pop_back();
    }
  }
  std::vector<std::thread> workers;
  for (size_t index = 0; index < fromWorkers.size(); ++index) {
    workers.emplace_back([&, index] {
      // Made before any anchor of this thread, so destroyed after every other destructor of the thread has run.
      thread_local Objects late;
      late = Make(kEach);
      toWorkers[index].clear();
      fromWorkers[index] = Make(kEach);
      Objects freed = Make(kEach);
      freed.clear();
    });
  }
  for (std::thread& worker : workers) worker.join();

  for (const Objects& made : fromWorkers) gone.emplace_back(made.front().get());
  for (Objects& made : fromWorkers) made.erase(made.begin(), made.begin() + kEach / 2);
  const Objects after = Make(3 * kEach);
  std::vector<const Objects*> groups{&mine, &after};
  for (const Objects& made : fromWorkers) groups.push_back(&made);
  ExpectApart(groups, gone);
}

}  // namespace
}  // namespace varnokast
