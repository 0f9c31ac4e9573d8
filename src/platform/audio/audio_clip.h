#pragma once

#include "platform/audio/synth/recipe.h"
#include "platform/scene/asset.h"

namespace varnokast {

class AudioMixer;

/// A sound, as the recipe that makes it. Nothing is synthesised until it is played on a device.
class AudioClip : public Asset {
 public:
  SoundRecipe recipe;
  Ref<AudioMixer> mixer;

  /// Seconds, at a pitch of 1.
  float Length() const { return recipe.length; }

 private:
  void OnLoaded() override;

  AUTHORED(AudioClip, Asset, (recipe, mixer))
};

}  // namespace varnokast
