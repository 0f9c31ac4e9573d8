#pragma once

#include <string>

namespace varnokast {

/// Shows a web page in the user's browser. Does nothing without a window, or for an address that is not HTTP or HTTPS.
void OpenInBrowser(const std::string& url);

}  // namespace varnokast
