#pragma once

#include "platform/net/synced.h"

namespace varnokast {

class AudioSource;
class ParticleEmitter;
class SceneLighting;

enum class CicleType : int32_t { Day, Night };
DESCRIBE_ENUM(CicleType, Day, Night)

/// Day, night and rain. The server decides them, so that all players see the same; no rule reads them.
class NatureCycles : public NetworkBehaviour {
 public:
  static inline Published<NatureCycles> Instance;

  float lenghtTimeDayCycle = 0;  ///< seconds; a night lasts 0.35 of it
  float lenghtTimeCycleTransition = 0;
  Ref<SceneLighting> refVolume;
  Color colorDay;
  Color colorNight;
  float exposureDay = -0.2f;
  float exposureNight = 0.1f;
  float rainMinTimeInterval = 0;  ///< seconds between two chances for the rain to start or stop
  float rainMaxTimeInterval = 0;
  std::vector<Ref<ParticleEmitter>> arrayParticleSystemRain;
  Ref<AudioSource> audioSourceRain;

  CicleType ActualCicleType() const { return actualCicleType.Get(); }
  bool RainStatus() const { return rainStatus.Get(); }
  /// For the server.
  void SetWeather(CicleType cycle, bool rain);
  /// From 0, the look of day, to 1, that of night.
  void SetDayCycleChange(float night);

 private:
  void OnCreate() override { Instance = this; }
  void OnServerStart() override;
  void OnClientStart() override;
  Sequence CouDayAndNight();
  Sequence CouRain();
  Sequence CouBlendTo(CicleType cycle);
  void OnActualCicleTypeChange(CicleType previous, CicleType next, bool asServer);
  void OnRainChange(bool previous, bool next, bool asServer);

  Synced<CicleType> actualCicleType{this, &NatureCycles::OnActualCicleTypeChange};
  Synced<bool> rainStatus{this, &NatureCycles::OnRainChange};

  AUTHORED(NatureCycles, NetworkBehaviour,
           (lenghtTimeDayCycle, lenghtTimeCycleTransition, refVolume, colorDay, colorNight, exposureDay, exposureNight,
            rainMinTimeInterval, rainMaxTimeInterval, arrayParticleSystemRain, audioSourceRain))
};

}  // namespace varnokast
