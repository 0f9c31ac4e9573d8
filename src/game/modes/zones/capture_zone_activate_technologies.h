#pragma once

#include "game/modes/zones/capturable_zone.h"

namespace varnokast {

class SOTechnology;
class UiImage;

/// Keeps a technology researched for whoever holds the zone. The zones of a scene draw theirs from one pool, so no two
/// have the same; one that finds the pool empty grants nothing.
class CaptureZoneActivateTechnologies : public NetworkBehaviour, public ICaptureZoneNotifications {
 public:
  /// Empty until this peer has heard of the draw.
  Ref<SOTechnology> Technology() const { return soTechnologyToActivate; }

  void OnZoneCaptured(const std::string& playerIdLogin) override;
  void OnZoneLose(const std::string& playerIdLogin) override;

 private:
  void OnCreate() override;
  void OnDestroy() override { pool->reset(); }
  void OnServerStart() override;
  void OnTechnologyDrawn(uint8_t index);
  void Take(uint8_t index);

  /// Every peer takes the same indices from it in the same order.
  static inline PerRuntime<std::optional<std::vector<Ref<SOTechnology>>>> pool;

  Ref<UiImage> spriteRenderer;
  std::vector<Ref<SOTechnology>> arrayTechnologiesToActivate;

  ObserversCall<uint8_t> RpcSendTechnologyIdToSetSprite{
      this, &CaptureZoneActivateTechnologies::OnTechnologyDrawn, {.kept = true}};
  Ref<SOTechnology> soTechnologyToActivate;

  AUTHORED(CaptureZoneActivateTechnologies, NetworkBehaviour, (spriteRenderer, arrayTechnologiesToActivate))
};

}  // namespace varnokast
