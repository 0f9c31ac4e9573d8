#pragma once

#include "platform/net/remote_call.h"
#include "platform/net/synced.h"

namespace varnokast {

class CapturableZoneRequeriment;
class RingRenderer;
class UnitClearFogWar;

/// What a capture does. The zone calls every one on its own object, on the server.
class ICaptureZoneNotifications {
 public:
  virtual void OnZoneCaptured(const std::string& playerIdLogin) = 0;
  virtual void OnZoneLose(const std::string& playerIdLogin) = 0;

 protected:
  ~ICaptureZoneNotifications() = default;
};

/// A circle that a player comes to hold by being the only one with units in it for long enough. Everybody else's time
/// must drain before his own grows. While it is empty or contested, by allies too, nothing changes.
class CapturableZone : public NetworkBehaviour {
 public:
  float ActualCaptureTime() const { return actualCaptureTime.Get(); }
  Color ColorPlayerCapturer() const { return colorPlayerCapturer.Get(); }

  void SetIsCapturable(bool value);
  void SetEnableClearFog(bool value);
  /// For a zone that a scene holds inactive.
  void EnableCaptureZone();

 private:
  struct Claim {
    float time = 0;  ///< seconds
    bool holds = false;
  };

  void OnServerStart() override { StartSequence(CouBehaviourCapturing()); }
  void OnClientStart() override;
  Sequence CouBehaviourCapturing();
  /// Empty when nobody or several are inside.
  std::string SoleOccupant();
  void Gain(const std::string& capturer, Claim& claim);
  void Drain(const std::string& other, Claim& claim);
  void AddCaptureTime(float seconds);
  void ShowProgress();
  void NotifyCaptureZoneAlert(const std::string& playerIdLoginCapture);

  float captureRadius = 4;  ///< metres
  float captureDuration = 30;  ///< seconds
  LayerMask layerMaskUnits;
  Ref<RingRenderer> refDiscDrawActualCaptureProgress;
  Ref<RingRenderer> refDiscDrawPreviousCaptureProgress;
  Ref<RingRenderer> refDiscDrawActualCaptureProgressMiniMap;
  Ref<RingRenderer> refDiscDrawPreviousCaptureProgressMiniMap;
  bool enableClearFog = false;
  Ref<UnitClearFogWar> refUnitClearFogWar;
  Ref<CapturableZoneRequeriment> refCapturableZoneRequeriment;
  bool isCapturable = true;

  Synced<float> actualCaptureTime{this, &CapturableZone::ShowProgress};
  Synced<Color> colorPlayerCapturer{this, &CapturableZone::ShowProgress};
  ObserversCall<std::string> RpcNotifyCaptureZoneAlert{this, &CapturableZone::NotifyCaptureZoneAlert};

  OrderedMap<std::string, Claim> claims;
  OrderedSet<uint16_t> hashSetUnitBattleIdInRange;
  bool canNotifyCaptureZoneAlert = true;

  AUTHORED(CapturableZone, NetworkBehaviour,
           (captureRadius, captureDuration, layerMaskUnits, refDiscDrawActualCaptureProgress,
            refDiscDrawPreviousCaptureProgress, refDiscDrawActualCaptureProgressMiniMap,
            refDiscDrawPreviousCaptureProgressMiniMap, enableClearFog, refUnitClearFogWar, refCapturableZoneRequeriment,
            isCapturable, SetIsCapturable, SetEnableClearFog, EnableCaptureZone))
};

}  // namespace varnokast
