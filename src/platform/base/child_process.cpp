/*
 * Starts a program with posix_spawnp and keeps track of it until its exit status is known. The
 * constructor prepares words, environment and descriptors, starts the child, and then hands over
 * any input through a pipe. Afterwards Reap is the one place that collects the status; once that
 * is stored, the process is neither signalled nor waited for again.
 */
#include "platform/base/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "platform/base/log.h"

namespace varnokast {
namespace {

// The pointers borrow from `texts`, which must stay alive and unchanged while they are used. The
// caller adds the closing null.
std::vector<char*> PointersTo(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command) : ChildProcess(command, Options{}) {}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Options& options)
    : detached(options.detached) {
  std::vector<char*> words = PointersTo(command);
  words.push_back(nullptr);
  // A look-up finds the first entry of a name, so ours go in front.
  std::vector<char*> environment = PointersTo(options.environment);
  for (char** entry = environ; *entry; ++entry) environment.push_back(*entry);
  environment.push_back(nullptr);

  // A pipe holds this much before a write would wait for the reader.
  constexpr size_t kLongestInput = 64 << 10;
  // Checked before the pipe exists, so that throwing here leaves nothing to close.
  if (options.input.size() > kLongestInput) throw std::length_error("too much input for " + command.at(0));
  int input[2] = {-1, -1};
  // O_CLOEXEC keeps both ends out of the started program. The copy that dup2 makes on standard
  // input does not inherit the flag, so it stays open.
  if (!options.input.empty() && pipe2(input, O_CLOEXEC) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot make a pipe for " + command.at(0));
  }
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (input[0] >= 0) {
    posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
  } else if (options.inputDescriptor >= 0) {
    posix_spawn_file_actions_adddup2(&files, options.inputDescriptor, STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  if (!options.outputFile.empty()) {
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, options.outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
    // A copy of the descriptor shares its file position, so output and errors do not overwrite
    // each other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  }
  // Actions run in the order they were added. This one must be last, or it would close the
  // descriptors that the copies above are made from.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (detached) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  // The error comes back as the result, not in errno. It is kept until the pipe is closed, and
  // only then thrown.
  const int failure = posix_spawnp(&id, command.at(0).c_str(), &files, &attributes, words.data(), environment.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  if (input[0] >= 0) {
    // We hold the reading end until all is written, so the write cannot fail for want of a reader.
    const bool written = !failure && write(input[1], options.input.data(), options.input.size()) ==
                                         static_cast<ssize_t>(options.input.size());
    // Closing the writing end is what lets the child see the end of its input.
    close(input[1]);
    close(input[0]);
    if (!failure && !written) LogWarning("{} was not given all of its input", command[0]);
  }
  if (failure) throw std::system_error(failure, std::generic_category(), "cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
  // ExitStatus goes first, so a child that has already ended is reaped here and gets no signal.
  if (ExitStatus() || detached) return;
  Signal(SIGKILL);
  Wait();
}

void ChildProcess::Signal(int signal) {
  // Once a process is reaped the system may give its id to another, which a late signal would hit.
  if (!exitStatus) kill(id, signal);
}

std::optional<int> ChildProcess::ExitStatus() {
  if (!exitStatus) Reap(WNOHANG);
  return exitStatus;
}

int ChildProcess::Wait() {
  while (!exitStatus) Reap(0);
  return *exitStatus;
}

void ChildProcess::Reap(int flags) {
  // With WNOHANG a running child yields 0, and nothing is stored. A child ended by SIGKILL, signal
  // 9, is stored as 137. An interrupted wait also stores nothing, so Wait tries again, while any
  // other error stores -1 and ends that loop.
  int status = 0;
  const pid_t reaped = waitpid(id, &status, flags);
  if (reaped == id) exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (reaped < 0 && errno != EINTR) exitStatus = -1;
}

}  // namespace varnokast
