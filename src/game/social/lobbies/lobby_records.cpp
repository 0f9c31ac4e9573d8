/*
 * Turns the string entries of a custom lobby and its players into values the game can use, and
 * settles the battle's map and a player's team mates. Entries are looked up by key, parsed and
 * checked; one that is missing or does not parse yields a default, not an error. The functions
 * keep no state of their own, but the empire and map checks lean on the loaded dictionaries.
 */
#include "game/social/lobbies/lobby_records.h"

#include <charconv>

#include "game/battle_setup/empires/dictionary_so_empires_lobby.h"
#include "game/progression/cosmetics/empire_cosmetics.h"
#include "game/world/map/dictionary_so_nature_map_data.h"
#include "platform/base/codec.h"

namespace varnokast {
namespace {

const std::string* EntryOf(const LobbyData& data, const char* key) { return data.Find(key); }

// The result points at the dictionary's own list and is null for counts other than 2 to 4, which
// the caller has to test.
const DictionarySoNatureMapData::Maps* MapsFor(uint8_t players) {
  const DictionarySoNatureMapData& maps = *DictionarySoNatureMapData::Instance;
  switch (players) {
    case 2:
      return &maps.arraySoNatureMapFor2Players;
    case 3:
      return &maps.arraySoNatureMapFor3Players;
    case 4:
      return &maps.arraySoNatureMapFor4Players;
    default:
      return nullptr;
  }
}

}  // namespace

WrapperBattleModeCustomServerData ServerDataOf(const Lobby& lobby) {
  const std::string* entry = EntryOf(lobby.data, lobby_keys::kBattleModeCustomServerData);
  std::optional<WrapperBattleModeCustomServerData> record;
  if (entry) record = FromJson<WrapperBattleModeCustomServerData>(*entry);
  // An unknown state, such as 3, discards the address and port with it, so callers meet only the
  // three known states.
  if (!record || record->serverFound > WrapperBattleModeCustomServerData::kAllocated) return {};
  return *record;
}

// A password that is long enough passes unchanged, so padding one twice gives the same string.
std::string FixPasswordLenght(std::string password) {
  while (password.size() < kLobbyPasswordMinLength) password += '0';
  return password;
}

LobbyPlayerView ViewOf(const LobbyPlayer& player) {
  LobbyPlayerView view;
  if (const std::string* name = EntryOf(player.data, lobby_keys::kPlayerNickname)) view.name = *name;
  if (const std::string* team = EntryOf(player.data, lobby_keys::kPlayerTeam)) {
    int value = -1;
    const auto [end, error] = std::from_chars(team->data(), team->data() + team->size(), value);
    // The whole text must be a number from 0 to 3: "2" gives team 2, while "2x", "4" and an empty
    // entry leave -1.
    if (error == std::errc() && end == team->data() + team->size() && value >= 0 && value < kLobbyTeams) {
      view.team = value;
    }
  }
  const std::string* ready = EntryOf(player.data, lobby_keys::kPlayerReadyStatus);
  view.ready = ready && *ready == "1";
  return view;
}

WrapperPlayerEmpireSelected EmpireOf(const LobbyPlayer& player) {
  WrapperPlayerEmpireSelected choice;
  if (const std::string* entry = EntryOf(player.data, lobby_keys::kPlayerEmpireSelected)) {
    choice = FromJson<WrapperPlayerEmpireSelected>(*entry).value_or(WrapperPlayerEmpireSelected());
  }
  if (!DictionarySOEmpiresLobby::Instance) return {};
  const DictionarySOEmpiresLobby& empires = *DictionarySOEmpiresLobby::Instance;
  // An unknown empire resets the whole choice, so cosmetics picked for it go too, and the lookup
  // below runs with the default id.
  if (!empires[choice.empireIdSelectedToBattle]) choice = {};
  if (const Ref<SOEmpire> empire = empires[choice.empireIdSelectedToBattle]) {
    choice.wrapperEmpireCosmetics = CheckedEmpireCosmetics(choice.wrapperEmpireCosmetics, *empire);
  }
  return choice;
}

uint16_t MapForCustomBattle(uint16_t chosen, uint8_t players) {
  const DictionarySoNatureMapData::Maps* fitting = MapsFor(players);
  if (!fitting) return 0;
  const DictionarySoNatureMapData& maps = *DictionarySoNatureMapData::Instance;
  const auto isChosen = [chosen](const Ref<SONatureMapData>& map) { return map && map->id == chosen; };
  // The fit is by exact count: a two-player map chosen for three players is not in the list, and a
  // three-player map is drawn further down.
  if (chosen != kNoNatureMapId && std::ranges::any_of(*fitting, isChosen)) return chosen;
  // The proving grounds are never offered at the tables; a developer who sets one gets it where it seats everybody.
  const auto ground = std::ranges::find_if(maps.arraySoNatureMapTesting, isChosen);
  // Testing for the end comes before the dereference. Unlike the lists above, a ground may have
  // seats to spare, so one for four also serves two.
  if (chosen != kNoNatureMapId && ground != maps.arraySoNatureMapTesting.end() &&
      (*ground)->QuantityPlayers() >= players) {
    return chosen;
  }
  if (players == 2) return maps.GetRandomMapFor2Players();
  return players == 3 ? maps.GetRandomMapFor3Players() : maps.GetRandomMapFor4Players();
}

std::vector<std::string> LobbyTeamMates(const Lobby& lobby, const std::string& playerId) {
  std::vector<std::string> mates;
  const LobbyPlayer* self = lobby.Player(playerId);
  if (!self) return mates;
  const int team = ViewOf(*self).team;
  for (const LobbyPlayer& player : lobby.players) {
    if (player.id != playerId && ViewOf(player).team == team) mates.push_back(player.id);
  }
  return mates;
}

}  // namespace varnokast
