#pragma once

#include "platform/base/describe.h"
#include "platform/scene/component.h"

namespace varnokast {

class UnitGiveControl;

enum class ObjectMode : uint8_t { Scene = 0, Prefab = 1 };
DESCRIBE_ENUM(ObjectMode, Scene, Prefab)

/// Hangs an object on a bone of each unit that a marker creates: a banner, a prop, the mark of a story character.
class UnitAddGameObjectToArmature : public Component {
 public:
  void OnUnitBattleIdCreated(uint16_t unitBattleId);
  /// Depth first, a node's own children before theirs.
  static Ref<SceneObject> FindChildRecursive(const SceneObject& parent, std::string_view name);

  std::string boneName;
  /// `Scene` moves the object itself to the unit; `Prefab` gives each unit a copy of it.
  ObjectMode objectMode = ObjectMode::Scene;
  Ref<SceneObject> prefabObjectAddToUnit;
  Vec3 positionOffset;  ///< metres from the unit, turned with its facing
  Vec3 rotationOffset;  ///< degrees, in the world, whatever the unit faces
  /// The marker on its own object when left empty.
  Ref<UnitGiveControl> refUnitGiveControl;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  AUTHORED(UnitAddGameObjectToArmature, Component,
           (boneName, objectMode, prefabObjectAddToUnit, positionOffset, rotationOffset, refUnitGiveControl))
};

}  // namespace varnokast
