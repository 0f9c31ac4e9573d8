/*
 * Log filters that pick messages by a text within them, either to collect them or to spare them
 * from ending the process.
 */
#include "support/expect_log.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace varnokast {

AllowLog::AllowLog(std::string text)
    : text(std::move(text)), filter([this](LogLevel, std::string_view, std::string_view message) {
        // The bare name would be the constructor's parameter, which has been moved from by now.
        if (message.find(this->text) == std::string_view::npos) return false;
        lines.emplace_back(message);
        return true;
      }) {}

ExpectLog::~ExpectLog() { EXPECT_FALSE(lines.empty()) << "Nothing was logged with: " << text; }

LogFilter AbortOnErrors(std::string allowed) {
  return LogFilter([allowed = std::move(allowed)](LogLevel level, std::string_view, std::string_view message) {
    if (level != LogLevel::Error || (!allowed.empty() && message.find(allowed) != std::string_view::npos)) return true;
    fmt::print(stderr, "{}\n", message);
    std::abort();
  });
}

}  // namespace varnokast
