#include "platform/base/log.h"

#include <fcntl.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unistd.h>

#include <system_error>

namespace varnokast {
namespace {

thread_local LogFilter* newestFilter = nullptr;
thread_local std::string_view logSource;

spdlog::logger& Terminal() {
  static spdlog::logger terminal = [] {
    spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%Y-%m-%d %T.%e %^%l%$ %v");
    return logger;
  }();
  return terminal;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  for (LogFilter* filter = newestFilter; filter; filter = filter->older) {
    if (filter->function(level, logSource, message)) return;
  }
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  Terminal().log(kLevels[static_cast<int>(level)], "{}{}{}", logSource, logSource.empty() ? "" : ": ", message);
}

void SetLogSource(std::string_view name) { logSource = name; }

void AppendLogTo(const std::string& path) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0640);
  if (file < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path);
  Terminal().flush();
  // The standard descriptors stay open across a launch, so children write to the same file.
  dup2(file, STDOUT_FILENO);
  dup2(file, STDERR_FILENO);
  close(file);
}

LogFilter::LogFilter(Function function) : function(std::move(function)), older(newestFilter) { newestFilter = this; }

LogFilter::~LogFilter() {
  LogFilter** link = &newestFilter;
  while (*link != this) link = &(*link)->older;
  *link = older;
}

}  // namespace varnokast
