/*
 * Writes coloured, tagged lines to a server and a client log, each with its own switch and counter
 * in the shared instance, and drops the line when the instance or its switch is missing.
 */
#include "game/core/log_configurable.h"

namespace varnokast {
namespace {

void WriteTagged(std::string_view color, std::string_view tag, uint16_t& counter, std::string_view message,
                 bool collapsable) {
  // The conditional skips counter++ for a collapsable line, so the numbered ones still run 0, 1, 2
  // without a gap. After 65535 the counter wraps to 0.
  Log("<color={}>{} {}</color> : {}", color, collapsable ? "" : std::to_string(counter++), tag, message);
}

}  // namespace

void LogConfigurable::LogServerSide(std::string_view message, bool canBeCollapsable) {
  if (!Instance || !Instance->enableLogServerSide) return;
  WriteTagged("#5BFF33", "ServerSideLog", Instance->indexCountLogServerSide, message, canBeCollapsable);
}

void LogConfigurable::LogClientSide(std::string_view message, bool canBeCollapsable) {
  if (!Instance || !Instance->enableLogClientSide) return;
  WriteTagged("#FF8A33", "LogClientSide", Instance->indexCountLogClienSide, message, canBeCollapsable);
}

}  // namespace varnokast
