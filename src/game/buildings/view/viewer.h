#pragma once

#include <string>

namespace varnokast {

class SceneObject;

/// Whose a thing is, to the player who holds this phone. To a spectator everything is his own.
enum class Relation { Own, Ally, Enemy };

Relation RelationToViewer(const std::string& playerIdLogin);

/// Gives every renderer on and beneath the object, active or not, that player's colour.
void PaintInColorOf(const std::string& playerIdLogin, const SceneObject& object);

}  // namespace varnokast
