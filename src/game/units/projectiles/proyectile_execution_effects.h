#pragma once

#include "game/core/singleton.h"

namespace varnokast {

class SOProjectileEffect;

/// Plays a shot's particles: at its launch, along its way and where it lands.
class ProyectileExecutionEffects : public Singleton<ProyectileExecutionEffects> {
 public:
  void AddProyectileEffects(Ref<SOProjectileEffect> effect, Vec3 start, Vec3 end, float seconds) {
    StartSequence(CouAddProyectileEffect(std::move(effect), start, end, seconds));
  }

 private:
  Sequence CouAddProyectileEffect(Ref<SOProjectileEffect> effect, Vec3 start, Vec3 end, float seconds);

  AUTHORED(ProyectileExecutionEffects, Singleton, ())
};

}  // namespace varnokast
