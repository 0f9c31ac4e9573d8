#pragma once

#include <array>
#include <functional>
#include <vector>

#include "support/rig.h"

namespace varnokast {

/// Starts a phone on the home scene, served by the rig's `TestServices`, and steps no frame. It has played the
/// tutorial, as every phone but a new one has, so the loading lifts on the home screen.
Runtime& LaunchGame(Rig& rig, const std::string& name = "phone");
/// The same for a phone that has never been started, which goes to the tutorial.
Runtime& LaunchNewGame(Rig& rig, const std::string& name = "phone");
/// Writes into a real game's preferences file, which may not exist yet, that it has played the tutorial.
void MarkTutorialPlayed(const std::string& preferencesFile);
/// As `LaunchGame`, served by real services at that URL, which it reaches over the network as a game does.
Runtime& LaunchGameOnline(Rig& rig, const std::string& servicesUrl, const std::string& name);
/// Two phones of these names, served by real services at that URL, each search a duel from the Play screen; steps
/// until its battle has begun on both of them, in real time, which the battle server keeps too.
std::vector<Runtime*> PlayDuelOnline(Rig& rig, const std::string& servicesUrl,
                                     const std::array<const char*, 2>& names = {"ana", "bruno"});
/// Whether the current runtime's loading screen has given way to the home screen.
bool IsHomeShown();
/// Steps until it has.
void WaitForHome(Rig& rig, std::source_location caller = std::source_location::current());

/// Saves a picture of the current screen under a name and checks that its layout holds.
using InspectScreen = std::function<void(const std::string& screen)>;
/// Runs `look` on a fresh phone that is loading the home scene, once for each way in which players see the screens:
/// Spanish at 1280 × 720, English at 1024 × 768 and Spanish at 1680 × 720.
void ForEachScreenShape(const std::function<void(Rig& rig, const InspectScreen& inspect)>& look);

}  // namespace varnokast
