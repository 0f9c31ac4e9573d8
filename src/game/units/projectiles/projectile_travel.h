#pragma once

#include "game/units/projectiles/flight_arc.h"
#include "platform/scene/component.h"

namespace varnokast {

class ParticleEmitter;

/// An object that flies a shot's way and leaves a trail.
class ProjectileTravel : public Component {
 public:
  Ref<ParticleEmitter> refParticleSystem;
  float height = 0;  ///< of its arc's control point

  void SetupProjectile(float seconds, Vec3 start, Vec3 end);

 protected:
  virtual void ExecuteMovement(const FlightArc& arc, float progress) = 0;

 private:
  Sequence CouFly(FlightArc arc, float seconds);

  AUTHORED(ProjectileTravel, Component, (refParticleSystem, height))
};

/// Rolls about its way, so that a trail set off its axis draws a spiral.
class ProjectileTravelEspiral : public ProjectileTravel {
 public:
  float rotationSpeed = 0;  ///< degrees over the whole flight

 private:
  void ExecuteMovement(const FlightArc& arc, float progress) override;

  AUTHORED(ProjectileTravelEspiral, ProjectileTravel, (rotationSpeed))
};

}  // namespace varnokast
