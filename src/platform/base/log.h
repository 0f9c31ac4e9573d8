#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace varnokast {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view message);

template <class... Values>
void Log(fmt::format_string<Values...> format, Values&&... values) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void LogWarning(fmt::format_string<Values...> format, Values&&... values) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Values>(values)...));
}

/// An error that a test does not expect fails that test.
template <class... Values>
void LogError(fmt::format_string<Values...> format, Values&&... values) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Values>(values)...));
}

/// From now on the log, and whatever this process and the programs that it starts later print, go to the end of that
/// file. Calling it again with the same path starts writing to a new file there once the old one was moved away.
/// Throws a std::system_error.
void AppendLogTo(const std::string& path);

/// Names who is speaking on this thread, where several runtimes share it. The text must outlive its use.
void SetLogSource(std::string_view name);

/// While it lives, sees this thread's log lines first. Returning true keeps a line from older filters and the terminal.
class LogFilter {
 public:
  using Function = std::function<bool(LogLevel level, std::string_view source, std::string_view message)>;

  explicit LogFilter(Function function);
  ~LogFilter();
  LogFilter(const LogFilter&) = delete;

 private:
  friend void WriteLog(LogLevel, std::string_view);

  Function function;
  LogFilter* older;
};

}  // namespace varnokast
