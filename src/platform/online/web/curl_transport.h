#pragma once

#include <memory>

#include "platform/online/web/http.h"

namespace varnokast {

/// Real HTTP and HTTPS. Requests time out, replies are bounded in size, and redirects are not followed.
std::unique_ptr<HttpTransport> MakeCurlTransport();

}  // namespace varnokast
