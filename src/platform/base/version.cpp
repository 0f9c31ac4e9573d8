/*
 * Gives the program's version text from the `VARNOKAST_VERSION` macro.
 */
#include "platform/base/version.h"

namespace varnokast {

std::string_view ProgramVersion() { return VARNOKAST_VERSION; }

}  // namespace varnokast
