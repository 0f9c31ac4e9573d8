#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace varnokast {
namespace {

thread_local LogFilter* newestFilter = nullptr;
thread_local std::string_view logSource;

spdlog::logger& Terminal() {
  static spdlog::logger terminal = [] {
    spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%T.%e %^%l%$ %v");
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

LogFilter::LogFilter(Function function) : function(std::move(function)), older(newestFilter) { newestFilter = this; }

LogFilter::~LogFilter() {
  LogFilter** link = &newestFilter;
  while (*link != this) link = &(*link)->older;
  *link = older;
}

}  // namespace varnokast
