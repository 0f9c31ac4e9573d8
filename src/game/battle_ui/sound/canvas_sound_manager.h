#pragma once

#include "game/core/singleton.h"

namespace varnokast {

class AudioClip;
class AudioSource;
class SOSoundContainer;

/// Plays the sounds of the interface, which have no place and no budget.
class CanvasSoundManager : public Singleton<CanvasSoundManager> {
 public:
  Ref<SOSoundContainer> sOSoundContainerClick;
  Ref<SOSoundContainer> sOSoundContainerWrong;
  Ref<SOSoundContainer> sOSoundContainerGetSoftCurrency;
  Ref<AudioSource> refAudioSourceCanvas;

  void PlaySoundClick() { PlayCanvasSound(sOSoundContainerClick); }
  void PlaySoundWrong() { PlayCanvasSound(sOSoundContainerWrong); }
  void PlaySoundGetSoftCurrency() { PlayCanvasSound(sOSoundContainerGetSoftCurrency); }
  void PlayCanvasSound(Ref<SOSoundContainer> kind);
  /// At the pitch of the last kind played.
  void PlayCanvasClip(Ref<AudioClip> clip);

  AUTHORED(CanvasSoundManager, Component,
           (sOSoundContainerClick, sOSoundContainerWrong, sOSoundContainerGetSoftCurrency, refAudioSourceCanvas,
            PlaySoundClick, PlaySoundWrong, PlaySoundGetSoftCurrency, PlayCanvasSound))
};

}  // namespace varnokast
