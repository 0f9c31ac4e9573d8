#include "services/configuration/machine_size.h"

#include <gmock/gmock.h>

namespace varnokast {
namespace {

constexpr uint64_t kGiB = uint64_t{1} << 30;

TEST(MachineSize, TheScarcerOfCoresAndMemorySetsHowManyBattlesRun) {
  const struct {
    unsigned cores;
    uint64_t memory;
    uint16_t battles;
  } cases[] = {
      {15, 23 * kGiB, 300},  // the cores: memory would carry 368
      {2, 64 * kGiB, 40},
      {64, 4 * kGiB, 64},  // the memory: 3 GiB over 48 MiB
      {0, 4 * kGiB, 20},  // a machine that tells no cores has one
      {1, 0, 1},  // and always at least one battle
      {4096, uint64_t{1} << 50, 65535},  // no more than the count holds
  };
  for (const auto& machine : cases) {
    EXPECT_EQ(BattlesFor(machine.cores, machine.memory), machine.battles) << machine.cores << " cores";
  }
  EXPECT_GE(BattlesOfThisMachine(), 1);
}

}  // namespace
}  // namespace varnokast
