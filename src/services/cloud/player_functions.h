/*
 * Answers calls about a player's record through private handlers that the constructor hands to the
 * router. Nothing but the constructor is public, so creating the object is all its owner does with
 * it.
 */
#pragma once

#include "game/account/records/cloud_replies.h"
#include "services/cloud/player_records.h"
#include "services/economy/inventory.h"
#include "services/economy/tech_trees.h"
#include "services/quests/quests.h"

namespace varnokast {

/// The cloud module's functions and the cloud scripts that read and change a player's record.
class PlayerFunctions {
 public:
  // The handlers keep `this` and references to the services, so all of them must outlive the
  // router's use of the handlers.
  PlayerFunctions(const ServiceContext& context, PlayerRecords& records, Quests& quests, const TechTrees& techTrees,
                  const Inventory& inventory);

 private:
  WrapperGenericResponse SavePlayerCloudData(const std::string& playerId, const Node& arguments);
  WrapperGenericResponse SetPlayerNicknameChanged(const std::string& playerId, const std::string& nickname);
  PlayerDataFromServerResponse GetDataOfPlayerWhenLogin(const std::string& playerId) const;
  PlayerNickNameRegistred SetPlayerNickNameRegistred(const std::string& playerId) const;
  std::vector<WrapperPlayerLoginIdPlayerCloudData> GetWrapperPlayerLoginIdPlayerCloudData(
      const BattleCredential& battle, const Node& arguments);

  // The context is held as a copy; the services below belong to someone else.
  ServiceContext context;
  PlayerRecords& records;
  Quests& quests;
  const TechTrees& techTrees;
  const Inventory& inventory;
};

}  // namespace varnokast
