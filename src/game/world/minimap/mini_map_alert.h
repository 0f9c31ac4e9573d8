#pragma once

#include "game/core/singleton.h"
#include "platform/base/curve.h"

namespace varnokast {

class AudioSource;
class Material;
class Model;

/// Blinking marks on the minimap, on its object's layer, where the player is attacked or a zone is being taken.
class MiniMapAlert : public Singleton<MiniMapAlert> {
 public:
  Ref<Model> meshToDrawAttackAlert;
  Ref<Material> materialAttackAlert;
  Vec3 sizeBounds{1};  ///< of a mark, and of the box within which attacks count as one
  Curve acScaleAttackAlert = Curve::Constant(1);  ///< over each second
  float timeToRemoveAttackAlert = 0;  ///< seconds
  float timeToChangeColor = 1;
  float intervalTimeToPlaySoundAttack = 2;
  Ref<AudioSource> audioSourceAttackAlert;
  Ref<AudioSource> audioSourceCaptureZoneAlert;

  void AddAttackAlertFromWorldPosition(Vec3 position);
  void AddCaptureZoneAlertFromWorldPosition(Vec3 position);
  size_t AlertCount() const { return alerts.size(); }

 private:
  struct Alert {
    Vec3 position;
    float created;
  };

  void OnUpdate() override;

  std::vector<Alert> alerts;
  float actualIntervalTimePlaySoundAttack = 0;

  AUTHORED(MiniMapAlert, Singleton,
           (meshToDrawAttackAlert, materialAttackAlert, sizeBounds, acScaleAttackAlert, timeToRemoveAttackAlert,
            timeToChangeColor, intervalTimeToPlaySoundAttack, audioSourceAttackAlert, audioSourceCaptureZoneAlert))
};

}  // namespace varnokast
