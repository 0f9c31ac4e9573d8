#pragma once

#include "platform/audio/synth/pcm.h"
#include "platform/audio/synth/recipe.h"

namespace varnokast {

/// Renders a recipe that has passed `CheckRecipe`: exactly its length, at exactly its peak, and the same every time.
/// A loop joins up with its own start; anything else ends in silence. Safe on any thread.
Pcm Synthesize(const SoundRecipe& recipe);

}  // namespace varnokast
