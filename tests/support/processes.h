#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace varnokast {

/// The ids of the running processes whose command line holds that text.
std::vector<int> ProcessesWith(std::string_view text);
/// Those that the process started and has not reaped, whether they still run or not.
std::vector<int> ChildrenOf(int process);
/// The sockets of any kind that the process holds open.
int SocketsOf(int process);
/// How much of the process's memory is resident, in KiB; by default this process's.
int64_t ResidentKib(int process = 0);

}  // namespace varnokast
