#pragma once

#include "platform/online/protocol/friends.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Publishes the player's own presence once the friends service is ready.
class ConnectionAndPresenceStatus : public Component {
 public:
  /// Kept in the preference "Availability"; Online unless the player chose otherwise.
  static Availability ActualAvailability();
  static void SetActualAvailability(Availability availability);

  Task<> SetPresence(Availability availability, std::string status);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFriendsAPIReady() { SetPresence(ActualAvailability(), ""); }

  AUTHORED(ConnectionAndPresenceStatus, Component, ())
};

}  // namespace varnokast
