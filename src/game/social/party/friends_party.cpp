/*
 * Keeps the party as a map from player id to name and panel, whose size tells whether the player
 * is alone, has a partner or has a full party. The login event resets it to the player's own
 * entry, and other members are then added and removed around that entry. A panel is bound when a
 * member is added or, failing that, by BindPanels.
 */
#include "game/social/party/friends_party.h"

#include "game/account/profile/panel_party_user_info_small.h"
#include "game/social/matchmaking/find_match.h"
#include "game/social/matchmaking/panel_search_match.h"
#include "game/social/party/container_players_party.h"
#include "platform/online/client/authentication.h"

namespace varnokast {

void FriendsParty::OnKept() {
  if (sePlayerAnonymouslyLoginFinish) sePlayerAnonymouslyLoginFinish->Subscribe({this, &FriendsParty::CreateNewParty});
}

std::vector<std::string> FriendsParty::GetAllPlayersIdsOfParty() const {
  std::vector<std::string> ids;
  for (const auto& [id, mate] : dictionaryPlayerId_PanelPartyUserInforSmall) ids.push_back(id);
  return ids;
}

std::vector<std::string> FriendsParty::GetAllPlayersIdsOfPartyThatAreTeamMates() const {
  std::vector<std::string> ids = GetAllPlayersIdsOfParty();
  std::erase(ids, Authentication::Current().PlayerId());
  return ids;
}

void FriendsParty::CreateNewParty() {
  for (const auto& [id, mate] : dictionaryPlayerId_PanelPartyUserInforSmall) {
    if (mate.panel) mate.panel->ClosePanel();
  }
  dictionaryPlayerId_PanelPartyUserInforSmall.clear();
  // The own entry counts as a member, so one partner brings the size to 2.
  dictionaryPlayerId_PanelPartyUserInforSmall[Authentication::Current().PlayerId()] = {};
}

void FriendsParty::AddPlayerIdToParty(const std::string& playerId, const std::string& playerName) {
  if (Holds(playerId)) return;
  Mate& mate = dictionaryPlayerId_PanelPartyUserInforSmall[playerId];
  mate.name = playerName;
  // Without the container the member is still added, and BindPanels gives him a panel later.
  if (ContainerPlayersParty::Instance)
    mate.panel = ContainerPlayersParty::Instance->GetPanelPartyUserInfoSmall(playerName);
}

void FriendsParty::RemovePlayerFromParty(const std::string& playerId) {
  const Mate* member = dictionaryPlayerId_PanelPartyUserInforSmall.Find(playerId);
  if (!member || playerId == Authentication::Current().PlayerId()) return;
  // Comes before the erase, after which member points to nothing valid.
  if (member->panel) member->panel->ClosePanel();
  dictionaryPlayerId_PanelPartyUserInforSmall.erase(playerId);
  const Ref<PanelSearchMatch>& search = PanelSearchMatch::Instance.Cached();
  // A search still on screen was begun for the old party, so it ends when a member goes.
  if (search && (search->IsOpen() || search->IsOpening())) {
    FindMatch::Instance->ThisPlayerStopSearchMatch();
    search->ClosePanel();
  }
}

void FriendsParty::SetPartyOwnerIfOnlyPlayerExitsInParty() {
  if (dictionaryPlayerId_PanelPartyUserInforSmall.size() == 1) PartyOwner = true;
}

void FriendsParty::BindPanels() {
  if (!ContainerPlayersParty::Instance) return;
  const std::string& self = Authentication::Current().PlayerId();
  for (auto& [id, mate] : dictionaryPlayerId_PanelPartyUserInforSmall) {
    if (id != self && !mate.panel) mate.panel = ContainerPlayersParty::Instance->GetPanelPartyUserInfoSmall(mate.name);
  }
}

}  // namespace varnokast
