/*
 * Keeps the player's chosen availability in the preferences and sends it to the friends service
 * when that service reports ready. Storing a choice publishes nothing by itself; SetPresence does
 * that, and it logs a refusal instead of passing it on to its caller.
 */
#include "game/social/friends/connection_and_presence_status.h"

#include <boost/describe/enum_to_string.hpp>

#include "game/social/friends/friends_initialize_api.h"
#include "platform/online/client/friends_service.h"
#include "platform/scene/preferences.h"

namespace varnokast {
namespace {

constexpr char kAvailability[] = "Availability";

}  // namespace

Availability ConnectionAndPresenceStatus::ActualAvailability() {
  const int stored = Prefs().GetInt(kAvailability, static_cast<int>(Availability::Online));
  // A preference is outside input like any other.
  if (stored < static_cast<int>(Availability::Unknown) || stored > static_cast<int>(Availability::Offline)) {
    return Availability::Online;
  }
  return static_cast<Availability>(stored);
}

void ConnectionAndPresenceStatus::SetActualAvailability(Availability availability) {
  Prefs().SetInt(kAvailability, static_cast<int>(availability));
}

void ConnectionAndPresenceStatus::OnEnable() {
  if (FriendsInitializeAPI::Instance) {
    FriendsInitializeAPI::Instance->OnFriendsAPIReady.Add({this, &ConnectionAndPresenceStatus::OnFriendsAPIReady});
  }
}

void ConnectionAndPresenceStatus::OnDisable() {
  // Undoes the Add in OnEnable, so that enabling again does not leave two handlers and publish the
  // presence twice.
  if (FriendsInitializeAPI::Instance) FriendsInitializeAPI::Instance->OnFriendsAPIReady.RemoveAllOf(this);
}

Task<> ConnectionAndPresenceStatus::SetPresence(Availability availability, std::string status) {
  // The fallback covers a value without a described name, so both log lines have text to print.
  const char* name = boost::describe::enum_to_string(availability, "Unknown");
  try {
    co_await FriendsService::Current().SetPresence(availability, {status});
  } catch (const ServiceError& error) {
    Log("Failed to set the presence to {} - {}", name, error.what());
    co_return;
  }
  Log("Presence changed to {}.", name);
}

}  // namespace varnokast
