/*
 * Fills a track's voices from a list written in place, or copies those of the SoundInstrument it
 * names.
 */
#include "platform/audio/sound_instrument.h"

namespace varnokast {

void Codec<TrackInstrument>::Read(const Node& node, TrackInstrument& instrument, const Reading& reading) {
  instrument.voices = node.IsList() ? ReadAs<std::vector<SoundVoice>>(node, reading)
                                    : ReadAs<Ref<SoundInstrument>>(node, reading)->voices;
}

}  // namespace varnokast
