/*
 * Reads what Linux tells about processes under /proc. A process may end in the middle of a
 * listing, so there an unreadable file counts as empty.
 */
#include "support/processes.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/base/files.h"

namespace varnokast {

std::vector<int> ProcessesWith(std::string_view text) {
  std::vector<int> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string command = ReadFile((entry.path() / "cmdline").string()).value_or("");
    // Null bytes separate the arguments; as spaces, they let a text such as "--data /tmp/x" match
    // across two of them.
    std::ranges::replace(command, '\0', ' ');
    if (command.find(text) != std::string::npos) found.push_back(std::stoi(name));
  }
  return found;
}

std::vector<int> ChildrenOf(int process) {
  std::vector<int> children;
  for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process))) {
    // The kernel lists children under the thread that started them, so the lists of the threads
    // are joined.
    std::istringstream listed(ReadFile((thread.path() / "children").string()).value_or(""));
    for (int child = 0; listed >> child;) children.push_back(child);
  }
  return children;
}

int SocketsOf(int process) {
  int sockets = 0;
  for (const auto& descriptor : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", process))) {
    std::error_code failure;
    // A socket's link reads like "socket:[4711]". A descriptor closed meanwhile yields an empty
    // path and adds 0.
    sockets += std::filesystem::read_symlink(descriptor.path(), failure).string().starts_with("socket:");
  }
  return sockets;
}

int64_t ResidentKib(int process) {
  std::istringstream status(ReadFile(process ? fmt::format("/proc/{}/status", process) : "/proc/self/status").value());
  for (std::string line; std::getline(status, line);) {
    // From "VmRSS:   2048 kB" this reads 2048: the blanks are skipped and the unit ends the
    // number.
    if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6));
  }
  return -1;
}

}  // namespace varnokast
