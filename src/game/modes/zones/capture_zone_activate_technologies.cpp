/*
 * Draws a technology for the zone from a pool, and grants it to whoever captures the zone until he
 * loses it. The server draws and sends only the index, and clients repeat the removal on their own
 * pool, so the pools must hold the same order.
 */
#include "game/modes/zones/capture_zone_activate_technologies.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "platform/ui/ui_image.h"

namespace varnokast {
namespace {

DictionaryTechnologiesPlayer& TechnologiesOf(const std::string& playerIdLogin) {
  return *(*DictionaryConnectionPlayers::Instance)[playerIdLogin]->RefDictionaryTechnologiesPlayer;
}

}  // namespace

void CaptureZoneActivateTechnologies::OnCreate() {
  // A list already in the pool is kept, as technologies may have been drawn from it.
  if (!*pool) *pool = arrayTechnologiesToActivate;
}

void CaptureZoneActivateTechnologies::OnServerStart() {
  if (!*pool || (*pool)->empty()) return;
  const auto index = static_cast<uint8_t>(Rng().Range(0, static_cast<int>((*pool)->size())));
  Take(index);
  RpcSendTechnologyIdToSetSprite(index);
}

void CaptureZoneActivateTechnologies::OnTechnologyDrawn(uint8_t index) {
  // A host has already taken its technology, and a second removal would lose another.
  if (!IsServer()) Take(index);
}

void CaptureZoneActivateTechnologies::Take(uint8_t index) {
  if (!*pool || index >= (*pool)->size()) return;
  std::vector<Ref<SOTechnology>>& technologies = **pool;
  soTechnologyToActivate = technologies[index];
  // Later entries move down: after index 1 is taken from A, B, C, index 1 means C, so draws must
  // be applied in the same order everywhere.
  technologies.erase(technologies.begin() + index);
  spriteRenderer->sprite = soTechnologyToActivate->spriteTechnology;
}

void CaptureZoneActivateTechnologies::OnZoneCaptured(const std::string& playerIdLogin) {
  if (soTechnologyToActivate) TechnologiesOf(playerIdLogin).RpcSetTechnologyResearched(soTechnologyToActivate->Id);
}

void CaptureZoneActivateTechnologies::OnZoneLose(const std::string& playerIdLogin) {
  if (soTechnologyToActivate) TechnologiesOf(playerIdLogin).RpcSetTechnologyUnResearched(soTechnologyToActivate->Id);
}

}  // namespace varnokast
