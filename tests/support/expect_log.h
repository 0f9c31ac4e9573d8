#pragma once

#include <string>
#include <vector>

#include "platform/base/log.h"

namespace varnokast {

/// While it lives, collects the log lines that contain a text, so that they do not fail the test as errors.
class AllowLog {
 public:
  std::vector<std::string> lines;

  explicit AllowLog(std::string text);

 protected:
  std::string text;

 private:
  LogFilter filter;
};

/// As AllowLog, and fails the test if no such line came.
class ExpectLog : public AllowLog {
 public:
  using AllowLog::AllowLog;
  ~ExpectLog();
};

/// For a fuzzer, where no test is running: while it lives, an error ends the process, unless its line contains
/// `allowed`. An error is a failure that the code let through.
LogFilter AbortOnErrors(std::string allowed = {});

}  // namespace varnokast
