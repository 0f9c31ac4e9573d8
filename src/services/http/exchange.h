#pragma once

#include <string>
#include <string_view>

#include "platform/online/web/http.h"

namespace varnokast {

/// A request as the services see it, whatever carried it. The views last as long as the call.
struct ServiceRequest {
  HttpMethod method = HttpMethod::Get;
  std::string_view path;
  std::string_view bearer;
  std::string_view body;
};

constexpr size_t kMaxRequestBodyBytes = 64 << 10;

}  // namespace varnokast
