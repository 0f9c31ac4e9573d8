#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class AudioClip;

/// Sounds each click of the button on its object.
class PlaySoundButton : public Component {
 public:
  std::vector<Ref<AudioClip>> arrayAudioClipPress;  ///< played all at once; empty for the standard click

 private:
  void OnCreate() override;
  void Play();

  AUTHORED(PlaySoundButton, Component, (arrayAudioClipPress))
};

}  // namespace varnokast
