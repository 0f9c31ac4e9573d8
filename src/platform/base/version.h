#pragma once

#include <string_view>

namespace varnokast {

/// Such as "1.2.0".
std::string_view ProgramVersion();

}  // namespace varnokast
