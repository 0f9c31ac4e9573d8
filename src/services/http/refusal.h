#pragma once

#include <stdexcept>
#include <string>

#include "platform/online/web/http.h"

namespace varnokast {

/// Thrown by a handler to answer with a failure. Handlers check before they write, so a refusal changes nothing.
class Refusal : public std::runtime_error {
 public:
  Refusal(int status, std::string reason, const std::string& message, int code = 0)
      : runtime_error(message), status(status), code(code ? code : status), reason(std::move(reason)) {}

  static Refusal BadRequest(const std::string& message, int code = 0) { return {400, "BadRequest", message, code}; }
  static Refusal Unauthorized(const std::string& message) { return {401, "Unauthorized", message}; }
  static Refusal Forbidden(const std::string& message) { return {403, "Forbidden", message}; }
  static Refusal NotFound(const std::string& message) { return {404, "NotFound", message}; }
  static Refusal TooLarge() { return {413, "TooLarge", "the request is too large"}; }

  HttpResponse Response() const;

 private:
  int status;
  int code;
  std::string reason;
};

}  // namespace varnokast
