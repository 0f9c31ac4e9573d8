/*
 * Checks a clip's recipe on load and reports a broken rule through Fail.
 */
#include "platform/audio/audio_clip.h"

namespace varnokast {

void AudioClip::OnLoaded() {
  try {
    CheckRecipe(recipe);
  } catch (const std::invalid_argument& error) {
    Fail(error.what());
  }
}

}  // namespace varnokast
