/*
 * Runs all tests under one log filter, so an error logged during a test fails it even when its own
 * checks pass.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/base/log.h"

int main(int count, char** arguments) {
  using varnokast::LogLevel;
  testing::InitGoogleMock(&count, arguments);

  const bool verbose = std::getenv("VARNOKAST_TEST_LOG") != nullptr;
  // The filter holds `verbose` by reference and stays in place until the tests have returned.
  const varnokast::LogFilter failOnErrors([&](LogLevel level, std::string_view source, std::string_view message) {
    if (level != LogLevel::Error) return level == LogLevel::Info && !verbose;
    ADD_FAILURE() << "Unexpected error in the log of '" << source << "': " << message;
    return true;
  });
  return RUN_ALL_TESTS();
}
