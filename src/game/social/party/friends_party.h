#pragma once

#include "game/core/persistent.h"
#include "game/core/scriptable_event.h"
#include "platform/base/ordered.h"

namespace varnokast {

class PanelPartyUserInfoSmall;

/// The party of at most two: the player and, once an invitation was accepted, his partner. It lasts across scenes;
/// the member panels of the home screen are bound to it again each time that screen is loaded.
class FriendsParty : public Persistent<FriendsParty> {
 public:
  struct Mate {
    std::string name;
    Ref<PanelPartyUserInfoSmall> panel;
  };

  /// By player id. The player's own id is always there, with no panel.
  OrderedMap<std::string, Mate> dictionaryPlayerId_PanelPartyUserInforSmall;
  uint8_t maxQuantityPlayersInParty = 2;
  /// The player owns the party: only he searches, and his ticket takes the partner along.
  bool PartyOwner = false;
  Ref<ScriptableEventEmpty> sePlayerAnonymouslyLoginFinish;

  bool ThisPlayerIsInParty() const { return dictionaryPlayerId_PanelPartyUserInforSmall.size() > 1; }
  bool PartyIsFull() const { return dictionaryPlayerId_PanelPartyUserInforSmall.size() >= maxQuantityPlayersInParty; }
  bool PartyOf2PlayerIsReady() const { return dictionaryPlayerId_PanelPartyUserInforSmall.size() == 2; }
  size_t QuantityPlayersInParty() const { return dictionaryPlayerId_PanelPartyUserInforSmall.size(); }
  bool Holds(const std::string& playerId) const {
    return dictionaryPlayerId_PanelPartyUserInforSmall.contains(playerId);
  }
  std::vector<std::string> GetAllPlayersIdsOfParty() const;
  /// Without the player's own id.
  std::vector<std::string> GetAllPlayersIdsOfPartyThatAreTeamMates() const;

  /// The player alone.
  void CreateNewParty();
  /// One who is in the party already is not added twice.
  void AddPlayerIdToParty(const std::string& playerId, const std::string& playerName);
  void RemovePlayerFromParty(const std::string& playerId);
  void SetPartyOwnerIfOnlyPlayerExitsInParty();
  void RemovePartyOwner() { PartyOwner = false; }
  /// Takes member panels of the home screen, which a reload has made anew, for the mates who have none.
  void BindPanels();

 private:
  void OnKept() override;

  AUTHORED(FriendsParty, Persistent, (maxQuantityPlayersInParty, sePlayerAnonymouslyLoginFinish))
};

}  // namespace varnokast
