#pragma once

#include "game/core/scriptable_event.h"
#include "game/world/nature/nature_resource_type.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace varnokast {

class Model;

/// Draws the two nature grids, which have no objects of their own: those cells that the camera sees and the player has
/// explored. Each cell's look is random, and the same after every rebuild.
class GridMapNatureDraw : public Component {
 public:
  static inline Published<GridMapNatureDraw> Instance;

  Ref<ScriptableEventEmpty> seBoundsRenderUpdated;
  Ref<Material> materialNature;
  /// The colour of rock, which its models take as their team colour.
  std::map<NatureBiomeType, Color> rockColors;

  void ExecuteRebuildListsOfResourcesToDraw() { rebuildListsOfResourcesToDraw = true; }
  /// The team colour that every nature model takes: that of rock in the ground's biome.
  Color RockColor() const;
  /// The minimap forgets the resource there once the player sees that it is gone.
  static void AddDrawClearMiniMapThisFrame(Vec3 position);
  // False for a type without properties.
  static bool DecorationCanHaveResourcesAbove(NatureResourceType type);
  static bool DecorationCanBeCleared(NatureResourceType type);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void DrawBounds();
  void PlaceCell(Vec2i cell);
  void Place(NatureResourceType type, Vec3 center, float turn, Random& random);
  void DrawGroundWear() const;

  std::vector<std::pair<const Model*, Mat4>> listTRSToDrawMeshResource;
  PropertyBlock biomeLook;
  uint32_t initialSeed = 0;
  bool rebuildListsOfResourcesToDraw = false;
  bool refreshErosionAndMiniMapResources = true;

  AUTHORED(GridMapNatureDraw, Component,
           (seBoundsRenderUpdated, materialNature, rockColors, ExecuteRebuildListsOfResourcesToDraw))
};

}  // namespace varnokast
