/*
 * Estimates how many battles this machine can host from the cores and memory that the process may
 * use, taking the scarcer of the two.
 */
#include "services/configuration/machine_size.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

#include "platform/base/files.h"

namespace varnokast {

uint16_t BattlesFor(unsigned cores, uint64_t memoryBytes) {
  constexpr uint64_t kBattlesACore = 20;
  constexpr uint64_t kBytesABattle = uint64_t{48} << 20;
  const uint64_t byCores = uint64_t{std::max(cores, 1u)} * kBattlesACore;
  // A quarter of the memory is left free. With 4 cores and 8 GiB, cores allow 80 and memory 6144 /
  // 48 = 128, so 80 it is; with 2 GiB, memory allows 32.
  const uint64_t byMemory = memoryBytes / 4 * 3 / kBytesABattle;
  return static_cast<uint16_t>(
      std::clamp<uint64_t>(std::min(byCores, byMemory), 1, std::numeric_limits<uint16_t>::max()));
}

uint16_t BattlesOfThisMachine() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  // Counts the cores this process may run on, which can be fewer than are online.
  const int cores = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                        ? CPU_COUNT(&allowed)
                        : static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  uint64_t memory = static_cast<uint64_t>(sysconf(_SC_PHYS_PAGES)) * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  // "max" when there is no limit.
  const std::string limit = ReadFile("/sys/fs/cgroup/memory.max").value_or("");
  if (!limit.empty() && std::isdigit(static_cast<unsigned char>(limit[0])))
    memory = std::min<uint64_t>(memory, std::stoull(limit));
  return BattlesFor(static_cast<unsigned>(std::max(cores, 1)), memory);
}

}  // namespace varnokast
