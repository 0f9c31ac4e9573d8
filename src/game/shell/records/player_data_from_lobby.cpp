/*
 * Answers questions about the lobby's choices that take more than reading a field: a login made up
 * on first use, an empire id kept in the preferences, and lookups into the selected campaign and
 * stage. The lookups follow the references and the tier index as they stand at the time of the
 * call.
 */
#include "game/shell/records/player_data_from_lobby.h"

#include "game/battle_setup/empires/so_empire.h"
#include "game/campaign/data/so_campaing.h"
#include "platform/scene/preferences.h"

namespace varnokast {
namespace {

constexpr char kEmpireKey[] = "SoEmpireIdSelectedToBattle";

}  // namespace

const std::string& PlayerDataFromLobby::PlayerIdLogin() {
  // Kept in the field, so later calls give the same id until `SetPlayerIdLogin` replaces it.
  if (playerIdLogin.empty()) playerIdLogin = std::to_string(Rng().Range(100'000, 200'000));
  return playerIdLogin;
}

uint8_t PlayerDataFromLobby::SoEmpireIdSelectedToBattle() { return Wrap<uint8_t>(Prefs().GetInt(kEmpireKey)); }

void PlayerDataFromLobby::SetSoEmpireIdSelectedToBattle(uint8_t id) { Prefs().SetInt(kEmpireKey, id); }

const DifficultTierConfiguration& PlayerDataFromLobby::GetDifficultTierConfigurationFromCampaingStageSelected() const {
  // Static because a reference to it is returned and must outlive the call.
  static const DifficultTierConfiguration unscaled;
  if (!soCampaingStageSelected) return unscaled;
  return soCampaingStageSelected->arrayDifficultTiersConfiguration.at(indexTierDifficultSelected);
}

const RewardsTierConfiguration& PlayerDataFromLobby::GetRewardsTierConfigurationFromCampaingStageSelected() const {
  return soCampaingStageSelected->arrayRewardTiersConfiguration.at(indexTierDifficultSelected);
}

uint8_t PlayerDataFromLobby::SoEmpireIdSelectedToCampaign() const {
  return soCampaingSelectedByPlayer->soPlayerEmpireToPlayCampaign->empireId;
}

void PlayerDataFromLobby::AddPlayerIdLoginToTeam(std::span<const std::string> logins) {
  // Appends without looking for duplicates: the same logins added twice, with no
  // `CleanAllPlayerIdLoginInTeam` between, are listed twice. The span must not point into this
  // list, which may move as it grows.
  listPlayersIdLoginInTeam.insert(listPlayersIdLoginInTeam.end(), logins.begin(), logins.end());
}

}  // namespace varnokast
