#pragma once

#include "platform/audio/synth/pcm.h"

namespace varnokast::synth {

/// Adds the echo of a room that dies away in `decay` seconds. The caller leaves silence at the end for its tail.
void AddReverb(Pcm& sound, float decay, float mix);

}  // namespace varnokast::synth
