#pragma once

#include "game/core/singleton.h"
#include "game/units/projectiles/flight_arc.h"
#include "game/units/projectiles/so_projectile_effect.h"

namespace varnokast {

/// Flies the arrows and stones that a phone shows. They hit nothing: the server decides the damage.
class ProyectilesDraw : public Singleton<ProyectilesDraw> {
 public:
  /// With every slot in use, it takes the oldest flight's.
  void AddProyectile(const SOProjectileEffect& effect, Vec3 start, Vec3 end, float seconds);

 private:
  struct Flight {
    const SOProjectileEffect* effect = nullptr;  ///< null while the slot is free
    FlightArc arc;
    float seconds = 0;
    float elapsed = 0;
  };

  void OnUpdate() override;
  void OnDisable() override { flights = {}; }

  std::array<Flight, 100> flights;
  size_t actualIndexToAddNewProyectile = 0;

  AUTHORED(ProyectilesDraw, Singleton, ())
};

}  // namespace varnokast
