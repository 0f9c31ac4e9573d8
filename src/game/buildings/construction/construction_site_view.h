#pragma once

#include "platform/localization/localized_text.h"
#include "platform/net/network_behaviour.h"

namespace varnokast {

class AudioSource;
class ButtonCancelBuildingTemplateBounds;
class Material;
class MeshRenderer;
class TemplateBaseToBuilding;

/// Shows a construction site to its owner's team, and sends the owner's villagers to it.
class ConstructionSiteView : public NetworkBehaviour {
 public:
  Ref<TemplateBaseToBuilding> refTemplateBaseToBuilding;
  Ref<MeshRenderer> refMeshRenderer;
  Ref<Material> materialTemplateBaseToBuildingLocalPlayer;
  Ref<Material> materialTemplateBaseToBuildingAllyPlayer;
  Ref<AudioSource> audioSourcePlacement;
  Ref<ButtonCancelBuildingTemplateBounds> prefabButtonCancel;
  LocalizedText localizedStringNoVillagersToBuild;
  LocalizedText localizedStringPlaceTaken;

  /// Those chosen to build, or else the nearest that can be spared.
  void CallVillagerToBuildThis() const;

 private:
  void OnClientStart() override;
  void OnDisplaced() const;

  AUTHORED(ConstructionSiteView, NetworkBehaviour,
           (refTemplateBaseToBuilding, refMeshRenderer, materialTemplateBaseToBuildingLocalPlayer,
            materialTemplateBaseToBuildingAllyPlayer, audioSourcePlacement, prefabButtonCancel,
            localizedStringNoVillagersToBuild, localizedStringPlaceTaken))
};

/// Floats over one of the player's own construction sites, and goes with it.
class ButtonCancelBuildingTemplateBounds : public Component {
 public:
  void Setup(TemplateBaseToBuilding& site);
  void OnButtonCancel();

 private:
  void OnLateUpdate() override;

  Ref<TemplateBaseToBuilding> refTemplateBaseToBuilding;

  AUTHORED(ButtonCancelBuildingTemplateBounds, Component, (OnButtonCancel))
};

}  // namespace varnokast
