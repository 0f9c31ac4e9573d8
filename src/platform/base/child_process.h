#pragma once

#include <optional>
#include <string>
#include <vector>

namespace varnokast {

/// A program that we started, without a shell. It inherits no open file but the standard three. Destroying this kills
/// and reaps it.
class ChildProcess {
 public:
  struct Options {
    std::string outputFile;  ///< takes its output and errors; when empty they go where ours do
    std::vector<std::string> environment;  ///< NAME=VALUE entries that override our own
    bool detached = false;  ///< it leaves our terminal, and may outlive us
    std::string input;  ///< what it reads on its standard input, which then ends; at most 64 KiB
    int inputDescriptor = -1;  ///< or else a descriptor of ours that it gets as its standard input
  };

  /// The first word names the program, which is looked for on the PATH. Throws a std::system_error.
  explicit ChildProcess(const std::vector<std::string>& command);
  ChildProcess(const std::vector<std::string>& command, const Options& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;

  int Id() const { return id; }
  void Signal(int signal);
  /// Nothing while it runs. One that a signal ended has 128 plus that signal.
  std::optional<int> ExitStatus();
  int Wait();
  /// Lets it outlive this object, which then neither kills nor reaps it.
  void Release() { detached = true; }

 private:
  void Reap(int flags);

  int id = 0;
  bool detached;
  std::optional<int> exitStatus;
};

}  // namespace varnokast
