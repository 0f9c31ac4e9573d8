#pragma once

#include "game/core/persistent.h"

namespace varnokast {

/// The two switchable developer logs. Before the first scene has brought one, both are off.
class LogConfigurable : public Persistent<LogConfigurable> {
 public:
  static constexpr int kCreationOrder = Persistent::kCreationOrder - 1;

  bool enableLogServerSide = false;
  bool enableLogClientSide = false;

  /// A collapsable line has no number, so that repeats of it read alike.
  static void LogServerSide(std::string_view message, bool canBeCollapsable = false);
  static void LogClientSide(std::string_view message, bool canBeCollapsable = false);

 private:
  uint16_t indexCountLogServerSide = 0;
  uint16_t indexCountLogClienSide = 0;

  AUTHORED(LogConfigurable, Persistent, (enableLogServerSide, enableLogClientSide))
};

}  // namespace varnokast
