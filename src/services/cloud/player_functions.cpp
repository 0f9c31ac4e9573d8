/*
 * Registers the calls that read and change a player's record, and carries them out. A change takes
 * the record from PlayerRecords, alters that copy and stores it, so a refusal on the way leaves
 * the table as it was. Checks against the empires' configuration come before a change is applied,
 * because ids sent by the game are used as positions in lists. Battle servers may ask only about
 * players named in their own credential.
 */
#include "services/cloud/player_functions.h"

#include "game/account/records/pending_changes.h"
#include "platform/online/protocol/paths.h"
#include "services/accounts/player_names.h"

namespace varnokast {
namespace {

/// Each slot takes a cosmetic of its kind that the player owns or that is the slot's own default, and no cosmetic is
/// worn in two slots. A default counts as worn in its own slot even where the player has chosen another there.
void RequireWearable(const WrapperEmpireCosmeticsPendingToSave& change, const EmpireConfiguration& empire,
                     const std::function<bool(const std::string&)>& owns) {
  const CosmeticsBySlot& chosen = change.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId;
  for (const auto& [slot, item] : chosen) {
    const std::string* standard = empire.defaultCosmetics.Find(slot);
    if (!standard) throw Refusal::BadRequest("the empire has no such cosmetic slot");
    const std::string* type = empire.cosmetics.Find(item);
    // A slot's name ends with the type it takes: a slot "CastleFlag" accepts an item of type
    // "Flag". An item the empire does not list has no type and is refused here as well.
    if (!type || !slot.ends_with(*type)) throw Refusal::BadRequest("that is no cosmetic for this slot");
    // The slot's own default needs no owning, so `owns` is not asked about it.
    if (item != *standard && !owns(item)) throw Refusal::BadRequest("the player does not own that cosmetic");
    for (const auto& [otherSlot, otherDefault] : empire.defaultCosmetics) {
      const std::string* otherChoice = chosen.Find(otherSlot);
      // With defaults x for slot A and y for slot B, choosing y for A is refused even if the same
      // change puts z in B. A slot that the change leaves out has no choice to compare, only its
      // default.
      if (otherSlot != slot && (otherDefault == item || (otherChoice && *otherChoice == item))) {
        throw Refusal::BadRequest("that cosmetic is worn in another slot");
      }
    }
  }
}

// The empire is unused, but keeps the signature the same as the overload below, so that
// SavePlayerCloudData can call either by the type of the change.
void RequireValid(const WrapperEmpireCustomColorPendingToSave& change, const EmpireConfiguration&) {
  const std::string& color = change.colorHexagesimalCode;
  // "12abEF" passes; "#12abEF" has seven characters and does not.
  if (color.size() != 6 || color.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    throw Refusal::BadRequest("a colour is six hexadecimal digits");
  }
}

void RequireValid(const WrapperEmpireUnitCaptainPendingToSave& change, const EmpireConfiguration& empire) {
  const size_t unit = change.indexUnitSelectedAsCaptain;
  // The unit is checked first because it then indexes the list. What the list holds is a count of
  // levels: a unit with 3 takes level indexes 0 to 2.
  if (unit >= empire.captainLevels.size() || change.unitCaptainLevelIndex >= empire.captainLevels[unit]) {
    throw Refusal::BadRequest("the empire has no such captain");
  }
}

}  // namespace

PlayerFunctions::PlayerFunctions(const ServiceContext& context, PlayerRecords& records, Quests& quests,
                                 const TechTrees& techTrees, const Inventory& inventory)
    : context(context), records(records), quests(quests), techTrees(techTrees), inventory(inventory) {
  const auto function = [](const char* name) { return paths::CloudModule(kVarnokastBackend, name); };
  Router& router = context.router;
  // The second handler captures only the records and its own copy of the clock, and calls nothing
  // but Offered, which may run on any thread. The first goes through Quests and has no such
  // freedom.
  router.ForPlayersWritten(
      function("GetPlayerCloudData"),
      [&quests](const std::string& playerId, const Node&) { return quests.Written(playerId); },
      [&records, now = context.now](const std::string& playerId) { return records.Offered(playerId, now()); });
  router.ForPlayers(function("SavePlayerCloudData"), [this](const std::string& playerId, const Node& arguments) {
    // The arguments are passed on whole, since they hold several kinds of pending changes.
    return SavePlayerCloudData(playerId, arguments);
  });
  router.ForPlayers(function("SetPlayerNicknameChanged"), [this](const std::string& playerId, const Node& arguments) {
    return SetPlayerNicknameChanged(playerId, Argument<std::string>(arguments, "argPlayerNickname"));
  });
  router.ForBattleServers(function("GetWrapperPlayerLoginIdPlayerCloudData"),
                          [this](const BattleCredential& battle, const Node& arguments) {
                            return GetWrapperPlayerLoginIdPlayerCloudData(battle, arguments);
                          });
  router.ForPlayers(paths::CloudScript("GetDataOfPlayerWhenLogin"),
                    [this](const std::string& playerId, const Node&) { return GetDataOfPlayerWhenLogin(playerId); });
  router.ForPlayers(paths::CloudScript("SetPlayerNickNameRegistred"),
                    [this](const std::string& playerId, const Node&) { return SetPlayerNickNameRegistred(playerId); });
}

WrapperGenericResponse PlayerFunctions::SavePlayerCloudData(const std::string& playerId, const Node& arguments) {
  const std::vector<EmpireConfiguration>& empires = context.configuration.empires;
  WrapperPlayerCloudData record = records.Take(playerId);
  // Changes are checked and applied one after another to the copy. If the third of three is
  // refused, the first two are lost with it, as Store is never reached.
  Arguments<PendingChanges>(arguments).ForEach([&](const auto& change) {
    // This guards the indexing below: with two empires, ids 0 and 1 pass.
    if (change.empireId >= empires.size()) throw Refusal::BadRequest("there is no such empire");
    // Only cosmetics depend on what the player owns; the other kinds are judged by the
    // configuration alone. The decay removes const and the reference, without which the types
    // would never compare equal.
    if constexpr (std::is_same_v<std::decay_t<decltype(change)>, WrapperEmpireCosmeticsPendingToSave>) {
      RequireWearable(change, empires[change.empireId],
                      [&](const std::string& item) { return inventory.Owns(playerId, item); });
    } else {
      RequireValid(change, empires[change.empireId]);
    }
    // The dereference relies on the record having an entry for each configured empire, which
    // PlayerRecords sees to.
    change.ApplyTo(*record.CosmeticsOf(change.empireId));
  });
  records.Store(playerId, std::move(record));
  return {.success = true};
}

WrapperGenericResponse PlayerFunctions::SetPlayerNicknameChanged(const std::string& playerId,
                                                                 const std::string& nickname) {
  // Checked before Take, so that a refused name does not cost the kept record, which would have to
  // be read again.
  RequireValidName(nickname);
  WrapperPlayerCloudData record = records.Take(playerId);
  record.wrapperPlayerProfileConfiguration.playerNickname = nickname;
  records.Store(playerId, std::move(record));
  return {.success = true};
}

PlayerDataFromServerResponse PlayerFunctions::GetDataOfPlayerWhenLogin(const std::string& playerId) const {
  const WrapperPlayerCloudData record = records.Load(playerId);
  const WrapperPlayerBattleStatistics& statistics = record.wrapperPlayerBattleStatistics;
  return {.playerNicknameChanged = record.wrapperPlayerProfileConfiguration.playerNickname.has_value(),
          .gameVersion = ReadAs<int>(context.configuration.remoteConfiguration["ActualGameVersion"]),
          .playerQuantityBattlesPlayed = statistics.quantityBattlesPlayed,
          .playerQuantityBattlesLose = statistics.quantityBattlesPlayed - statistics.quantityBattlesWin,
          .playerPerfilIcon = record.wrapperPlayerProfileConfiguration.playerProfileIconIndex};
}

PlayerNickNameRegistred PlayerFunctions::SetPlayerNickNameRegistred(const std::string& playerId) const {
  // True here means that no nickname is stored, the opposite of the field of the same name in the
  // login reply.
  return {.playerNicknameChanged = !records.Load(playerId).wrapperPlayerProfileConfiguration.playerNickname};
}

std::vector<WrapperPlayerLoginIdPlayerCloudData> PlayerFunctions::GetWrapperPlayerLoginIdPlayerCloudData(
    const BattleCredential& battle, const Node& arguments) {
  const auto empireIds = Argument<std::vector<uint8_t>>(arguments, "argListEmpiresIdSelected");
  const auto logins = Argument<std::vector<std::string>>(arguments, "argListPlayerLoginId");
  // The lists are read in step, entry n of both being about one player, so unequal lengths would
  // run past the shorter one.
  if (logins.size() != empireIds.size() || logins.size() > battle.playerIds.size()) {
    throw Refusal::BadRequest("the lists must hold one entry for each player");
  }
  std::vector<WrapperPlayerLoginIdPlayerCloudData> reply;
  for (size_t index = 0; index < logins.size(); ++index) {
    // The credential decides whom a server may ask about, not the list it sends. One stranger in
    // the list refuses the whole call.
    if (std::ranges::count(battle.playerIds, logins[index]) == 0)
      throw Refusal::Forbidden("that player is not in this battle");
    if (empireIds[index] >= context.configuration.empires.size()) throw Refusal::BadRequest("there is no such empire");
    reply.push_back({logins[index], empireIds[index], quests.Load(logins[index]),
                     techTrees.OwnedIds(logins[index], empireIds[index])});
  }
  return reply;
}

}  // namespace varnokast
