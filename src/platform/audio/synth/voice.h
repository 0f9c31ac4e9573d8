#pragma once

#include <vector>

#include "platform/audio/synth/recipe.h"
#include "platform/base/random.h"

namespace varnokast::synth {

/// One sounding of a voice, with a peak of 1 and silent at both ends.
/// `ratio` multiplies its pitch; a sustained voice is held for `noteLength` seconds.
std::vector<float> RenderVoice(const SoundVoice& voice, float ratio, float noteLength, Random& random);

}  // namespace varnokast::synth
