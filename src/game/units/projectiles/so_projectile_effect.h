#pragma once

#include "platform/scene/asset.h"

namespace varnokast {

class Material;
class Model;
class ParticleEmitter;
class ProjectileTravel;

/// What a shot looks like. Of each list one is chosen at random; any part may be left out.
class SOProjectileEffect : public Asset {
 public:
  Ref<Model> meshProjectile;
  Ref<Material> materialProjectile;

  std::vector<Ref<ParticleEmitter>> particlesInitProjectile;
  float projectileInitRadius = 2;
  float probabilityInitProjectile = 0.5f;

  std::vector<Ref<ProjectileTravel>> gameObjectTravellingProjectile;

  std::vector<Ref<ParticleEmitter>> particlesEndProjectile;
  float projectileEndRadius = 2;
  float probabilityEndProjectile = 0.5f;

  AUTHORED(SOProjectileEffect, Asset,
           (meshProjectile, materialProjectile, particlesInitProjectile, projectileInitRadius,
            probabilityInitProjectile, gameObjectTravellingProjectile, particlesEndProjectile, projectileEndRadius,
            probabilityEndProjectile))
};

}  // namespace varnokast
