#pragma once

#include <stdexcept>
#include <string>

namespace varnokast {

/// Why a call to the hosted services failed. Its message may be shown to the player.
class ServiceError : public std::runtime_error {
 public:
  static constexpr int kNoAnswer = 0;
  static constexpr int kUnauthorized = 401;
  static constexpr int kTooManyRequests = 429;

  int status;  ///< of HTTP
  int code;  ///< the status, unless the service has a finer one
  std::string reason;  ///< one word, such as "NoInternetConnection" or "BadRequest"

  ServiceError(int status, int code, std::string reason, const std::string& message)
      : runtime_error(message), status(status), code(code), reason(std::move(reason)) {}

  /// The services understood the call and will never accept it, so trying again is useless.
  bool IsFinal() const { return status == 400 || status == 413; }
};

}  // namespace varnokast
