#pragma once

#include <cstdint>

namespace varnokast {

/// How many battles a machine of that many cores and bytes of memory carries at once, its servers forked from one
/// launcher. Each core takes 20 battles: the busiest, a fight of four armies, takes 12 to 30 ms of processor a second.
/// The memory takes one battle for each 48 MiB, after a quarter is left to the system and the services: a battle
/// server's share of memory in that fight is about 17 MiB, and its peak, as it writes to the pages that it shares,
/// higher.
uint16_t BattlesFor(unsigned cores, uint64_t memoryBytes);

/// `BattlesFor` this machine: the cores that this process may run on, and the memory that it may use, the smaller of
/// the machine's and its control group's limit.
uint16_t BattlesOfThisMachine();

}  // namespace varnokast
