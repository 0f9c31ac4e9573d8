#include "platform/base/process_title.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace varnokast {
namespace {

char* firstArgument = nullptr;
char* endOfRoom = nullptr;

}  // namespace

void KeepProcessArguments(int count, char** words) {
  if (count == 0) return;
  firstArgument = words[0];
  // The kernel lays the arguments and then the environment end to end; only a contiguous stretch can be reused.
  endOfRoom = words[0] + std::strlen(words[0]) + 1;
  for (int index = 1; index < count && words[index] == endOfRoom; ++index) endOfRoom += std::strlen(endOfRoom) + 1;
  for (char** entry = environ; *entry && *entry == endOfRoom; ++entry) endOfRoom += std::strlen(endOfRoom) + 1;
}

void SetProcessTitle(const std::string& title, const std::string& name) {
  prctl(PR_SET_NAME, name.substr(0, 15).c_str());
  if (!firstArgument) return;
  // The environment's strings are about to be overwritten, so it moves to the heap, for the rest of the process.
  std::vector<char*>* moved = new std::vector<char*>;
  for (char** entry = environ; *entry; ++entry) moved->push_back(strdup(*entry));
  moved->push_back(nullptr);
  environ = moved->data();

  const auto room = static_cast<size_t>(endOfRoom - firstArgument);
  const size_t written = std::min(title.size(), room - 1);
  std::memcpy(firstArgument, title.data(), written);
  // The rest is cleared, so that what the tools read ends with the title.
  std::memset(firstArgument + written, 0, room - written);
}

}  // namespace varnokast
