#pragma once

// The battle as the local player's controls see it.

#include "game/core/scriptable_event.h"

namespace varnokast {

class Building;
class UiImage;
class Unit;
struct Sprite;
enum class UnitBehaviourType : uint8_t;

// Empty for an id that is not registered.
Ref<Unit> FindUnit(uint16_t battleId);
Ref<Building> FindBuilding(uint16_t battleId);

UnitBehaviourType KindOf(const Unit& unit);

Color LocalTeamColor();
/// Shows a portrait in the local player's colour.
void ShowOwnPortrait(UiImage& image, const Sprite& portrait);

/// Whether this phone is still linked to its battle: connected to the battle's server, or running its own server that
/// is not closing. What leaves the registries once the link has gone still stands where it was, and was not lost.
bool BattleLinkIsOpen();

/// Hears one of the registries' channels: the client's in an online battle, the server's when this phone hosts it.
class RegistryWatch {
 public:
  enum class Change { UnitAdded, UnitRemoved, BuildingRemoved };

  void Start(Change change, Listener<uint16_t> next);
  void Stop();

 private:
  Ref<ScriptableEventUshort> channel;
  Listener<uint16_t> listener;
};

/// The click with which the HUD confirms what it has done.
void PlayClick();
/// Shows a short message.
void TellPlayer(std::string message);

}  // namespace varnokast
