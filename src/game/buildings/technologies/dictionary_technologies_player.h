#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "platform/net/remote_call.h"

namespace varnokast {

class SOTechnology;

/// What one player has researched. Every upgrade reaches the game by a subscription here, and the subscriber applies
/// the technology's value to its own figure. A client that joins late does not learn of earlier research.
///
/// An id outside the battle's catalogue counts as not researched, and cannot be subscribed to.
class DictionaryTechnologiesPlayer : public NetworkBehaviourReconnect {
 public:
  /// Takes the technology's id and whether it is now researched.
  using TechnologyListener = Listener<uint16_t, bool>;

  // For the server.
  ObserversCall<uint16_t, bool> RpcSetTechnologyPendingToResearch{
      this, &DictionaryTechnologiesPlayer::SetPending, {.runLocally = true}};
  ObserversCall<uint16_t> RpcSetTechnologyResearched{
      this, &DictionaryTechnologiesPlayer::Research, {.runLocally = true}};
  ObserversCall<uint16_t> RpcSetTechnologyUnResearched{
      this, &DictionaryTechnologiesPlayer::UnResearch, {.runLocally = true}};

  /// With `notifyNewSuscription` the listener is also called at once, researched or not.
  void SuscribeToTechnologyResearched(uint16_t id, TechnologyListener listener, bool notifyNewSuscription);
  void UnsuscribeToTechnologyResearched(uint16_t id, const TechnologyListener& listener);
  void SuscribeToAnyTechnologyResearched(Listener<> listener, bool initNotification);
  void UnsuscribeToAnyTechnologyResearched(const Listener<>& listener) { OnAnyTechnologyResearched.Remove(listener); }

  bool GetIfTechnologyIsResearched(uint16_t id) const;
  /// Set while it is in one of the player's queues, and left set once it is researched.
  bool IsTechnologyPendingToResearch(uint16_t id) const;
  float GetTechnologyValueIfResearched(uint16_t id) const;
  bool CheckIfAllTechnologiesAreResearched(std::span<const Ref<SOTechnology>> technologies) const;
  /// It is not researched, and all that it requires is.
  bool CanReseachTechnology(uint16_t id) const;
  bool CanBuyTechnology(uint16_t id) const;

 private:
  void OnNetworkStart() override;
  void OnNetworkStop() override;
  void ResetToCatalogue();
  void SetPending(uint16_t id, bool pending);
  void Research(uint16_t id);
  void UnResearch(uint16_t id) { SetWithActivated(id, false); }
  void SetWithActivated(uint16_t id, bool researched);

  std::vector<bool> arrayTechnologyResearched;
  std::vector<bool> arrayTechnologyPendingToResearch;
  std::vector<Event<uint16_t, bool>> arrayNotifyWhenTechnologyUpgrade;
  Event<> OnAnyTechnologyResearched;

  AUTHORED(DictionaryTechnologiesPlayer, NetworkBehaviourReconnect, ())
};

}  // namespace varnokast
