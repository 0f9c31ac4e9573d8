#include "game/shell/records/player_data_from_lobby.h"

#include "platform/scene/preferences.h"

namespace varnokast {
namespace {

constexpr char kEmpireKey[] = "SoEmpireIdSelectedToBattle";

}  // namespace

const std::string& PlayerDataFromLobby::PlayerIdLogin() {
  if (playerIdLogin.empty()) playerIdLogin = std::to_string(Rng().Range(100'000, 200'000));
  return playerIdLogin;
}

uint8_t PlayerDataFromLobby::SoEmpireIdSelectedToBattle() { return Wrap<uint8_t>(Prefs().GetInt(kEmpireKey)); }

void PlayerDataFromLobby::SetSoEmpireIdSelectedToBattle(uint8_t id) { Prefs().SetInt(kEmpireKey, id); }

void PlayerDataFromLobby::AddPlayerIdLoginToTeam(std::span<const std::string> logins) {
  listPlayersIdLoginInTeam.insert(listPlayersIdLoginInTeam.end(), logins.begin(), logins.end());
}

}  // namespace varnokast
