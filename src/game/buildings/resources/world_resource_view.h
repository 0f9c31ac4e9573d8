#pragma once

#include "platform/base/color.h"
#include "platform/net/network_behaviour.h"

namespace varnokast {

class AudioSource;
class MeshRenderer;
class Model;
class SOSoundContainer;
class UnitDynamicFogWar;
class WorldResource;

/// Shows how much is left of a resource, and each time that some is taken.
class WorldResourceView : public NetworkBehaviour {
 public:
  Ref<WorldResource> refWorldResource;
  Ref<MeshRenderer> refMeshRenderer;
  std::vector<Ref<Model>> arrayMeshToDraw;  ///< from nearly empty to full
  Ref<UnitDynamicFogWar> refUnitDynamicFogWar;
  Ref<AudioSource> refAudioSource;
  Ref<SOSoundContainer> soSoundContainerWorldResource;
  Color healthBarColor;
  float positionYOffset = 1.9f;

 private:
  void OnClientStart() override;
  void OnUpdate() override;
  void OnClientStop() override;
  void OnGathered();
  void ChooseMesh();

  AUTHORED(WorldResourceView, NetworkBehaviour,
           (refWorldResource, refMeshRenderer, arrayMeshToDraw, refUnitDynamicFogWar, refAudioSource,
            soSoundContainerWorldResource, healthBarColor, positionYOffset))
};

}  // namespace varnokast
