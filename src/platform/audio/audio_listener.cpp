/*
 * Registers a listener with the runtime's audio system, if any, when enabled.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"

namespace varnokast {

void AudioListener::OnEnable() {
  if (AudioSystem* audio = Runtime::Current().Find<AudioSystem>()) audio->HearThrough(*this);
}

}  // namespace varnokast
