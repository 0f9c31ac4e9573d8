/*
 * Works the lobby screens by presses and taps, then runs the rig until the game's singletons show
 * that the step took effect. `OpenTavern` comes first, and `CreateTable` or `WalkToTable` start
 * from the room it opens. Steps that wait on the services also wait for `TavernBusy` to clear, so
 * the next touch comes after the call is over.
 */
#include "support/tavern.h"

#include "game/account/cloud/panel_load_data_from_server.h"
#include "game/social/lobbies/lobbies_containers_manager.h"
#include "game/social/lobbies/lobbies_manager.h"
#include "game/social/lobbies/panel_lobby_custom.h"
#include "support/hand.h"

namespace varnokast {

// A scene without the panel counts as not busy, just like one whose panel is inactive.
bool TavernBusy() {
  const Ref<PanelLoadDataFromServer> busy = PanelLoadDataFromServer::FindInstanceInScene();
  return busy && busy->GetObject().IsActive();
}

void OpenTavern(Rig& rig) {
  Hand(rig).Press("Play");
  Hand(rig).Press("Custom");
  rig.RunUntil([] { return PanelLobbyCustom::Instance->IsOpen() && !TavernBusy(); });
}

void CreateTable(Rig& rig, const std::string& name, const std::string& password) {
  Hand hand(rig);
  hand.Press("Outside/CreateLobby");
  rig.RunUntil([] { return PanelCreateCustomLobby::Instance->IsOpen(); });
  hand.Press("PanelCreateCustomLobby/Name");
  hand.Type(name);
  if (!password.empty()) {
    hand.Press("PanelCreateCustomLobby/WithPassword");
    hand.Press("PanelCreateCustomLobby/Password");
    hand.Type(password);
  }
  hand.Press("PanelCreateCustomLobby/Buttons/Create");
  rig.RunUntil([] { return LobbiesManager::Instance->PlayerCreatedLobby && !TavernBusy(); });
}

void WalkToTable(Rig& rig, const std::string& lobbyId) {
  Ref<ContainerPlayersInLobby> table;
  // The condition stores what it finds, so `table` is set once the wait succeeds.
  rig.RunUntil([&] { return (table = LobbiesContainersManager::Instance->TableOf(lobbyId)).Get() != nullptr; }, 15);
  // The tap lands 0.8 above the table's origin: a table at (3, 0, 2) is tapped at (3, 0.8, 2).
  Hand(rig).TapWorld(table->Position() + Vec3(0, 0.8f, 0));
  rig.RunUntil(
      [&] {
        // Compared by object, so another table that is selected on the way doesn't end the wait.
        const Ref<SceneObject> selected = InteractionWithLobbyTables::Instance->ActualGoInteractableInCollision();
        return selected && selected.Get() == &table->GetObject();
      },
      5);
}

// Empty when the player has no table. Sorting makes the result independent of who took which seat.
std::vector<std::string> SeatedAtOwnTable() {
  std::vector<std::string> ids;
  if (const Ref<ContainerPlayersInLobby> table = LobbiesManager::Instance->ActualLobbyContainerLocalPlayer()) {
    for (const Ref<PlayerRepresentationInLobby>& seat : table->ArrayPlayerRepresentationInLobby()) {
      if (seat->PlayerSetted()) ids.push_back(seat->PlayerId());
    }
  }
  std::ranges::sort(ids);
  return ids;
}

void ChooseTeam(Rig& rig, int team) {
  // The team is read again after each press, so a player already on it presses nothing.
  while (LobbiesManager::Instance->LocalPlayerTeam != team) {
    Hand(rig).Press("Inside/Team");
    rig.Run(1.1f);
  }
}

}  // namespace varnokast
