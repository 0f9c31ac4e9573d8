/*
 * Registers its object as a vision source and reports the pixel under it to the fog setup whenever
 * that pixel changes. previousPosition holds the last pixel the setup accepted, so emptying it
 * forces a fresh report on the next update.
 */
#include "game/world/fog_of_war/unit_clear_fog_war.h"

#include "game/world/fog_of_war/fog_war_setup.h"

namespace varnokast {

void UnitClearFogWar::SetVisionRange(uint8_t metres) {
  if (std::exchange(visionRange, metres) != metres) previousPosition.reset();
}

void UnitClearFogWar::OnEnable() {
  previousPosition.reset();
  if (FogWarSetup::Instance) FogWarSetup::Instance->visionSources.insert(this);
}

void UnitClearFogWar::OnUpdate() {
  const Vec2i actualPosition = FogWarSetup::PixelOf(Position());
  if (actualPosition == previousPosition || !FogWarSetup::Instance) return;
  OnUnitClearFogWar.Raise();
  // A refused report leaves previousPosition as it was, so the next update raises the event and
  // tries again.
  if (FogWarSetup::Instance->AddUpdateBoundsVisibility(actualPosition, visionRange)) previousPosition = actualPosition;
}

void UnitClearFogWar::OnDisable() {
  if (!FogWarSetup::Instance) return;
  FogWarSetup::Instance->visionSources.erase(this);
  FogWarSetup::Instance->AddUpdateBoundsVisibility(FogWarSetup::PixelOf(Position()), visionRange);
}

}  // namespace varnokast
