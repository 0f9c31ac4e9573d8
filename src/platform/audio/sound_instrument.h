#pragma once

#include "platform/audio/synth/recipe.h"
#include "platform/scene/asset.h"

namespace varnokast {

/// Voices that the tracks of several recipes share.
class SoundInstrument : public Asset {
 public:
  std::vector<SoundVoice> voices;

  AUTHORED(SoundInstrument, Asset, (voices))
};

}  // namespace varnokast
