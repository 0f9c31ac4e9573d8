#pragma once

#include <string>
#include <vector>

#include "support/rig.h"

namespace varnokast {

// The current runtime's phone among the tables of custom lobbies, by touch.

/// Whether a call to the services is under way behind the busy panel.
bool TavernBusy();
/// From the home screen to the room of tables.
void OpenTavern(Rig& rig);
/// From the room, a table of its own: a lobby with that name and, unless empty, that password.
void CreateTable(Rig& rig, const std::string& name, const std::string& password = "");
/// Taps the table that shows that lobby, which brings the camera over it and so selects it.
void WalkToTable(Rig& rig, const std::string& lobbyId);
/// The players seated at the phone's own table, by id in order.
std::vector<std::string> SeatedAtOwnTable();
/// Presses the team button, a second apart, until the player's team is that one.
void ChooseTeam(Rig& rig, int team);

}  // namespace varnokast
