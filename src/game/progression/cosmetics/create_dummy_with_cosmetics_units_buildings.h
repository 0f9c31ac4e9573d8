#pragma once

#include "game/account/records/wrapper_empire_cosmetics.h"
#include "platform/scene/scene_object.h"

namespace varnokast {

/// Makes the figures that stand for a player outside a battle.
struct CreateDummyWithCosmeticsUnitsBuildings {
  /// A copy of the captain unit's model at its chosen level and colour, which only stands and idles. Empty when the
  /// empire has no such unit.
  static Ref<SceneObject> CreateUnitCaptainRepresentation(const WrapperPlayerEmpireSelected& choice,
                                                          SceneObject& parent, Vec3 localPosition = {},
                                                          Vec3 localScale = Vec3(1), Quat localRotation = {});
  /// Takes from a copy of a model all that needs a battle round it, so that it only stands and idles.
  static void KeepOnlyTheFigure(SceneObject& copy);
  /// Puts a colour, six hexadecimal digits, on the renderers of an object and of those that hold it, not on what it
  /// holds. A text that is no colour changes nothing.
  static void SetupTeamColorToChildRenderers(SceneObject& object, std::string_view colorHexagesimal);
};

}  // namespace varnokast
