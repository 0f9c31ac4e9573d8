#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/synth/pcm.h"
#include "platform/base/math.h"

namespace varnokast {

/// The sound device: a thin layer over OpenAL, in the game's own coordinates. Several may be open in one process.
class AudioOutput {
 public:
  enum class Buffer : unsigned {};
  enum class Channel : unsigned {};

  /// Where a sound is. Beyond `fullVolumeDistance` it halves each time that its distance doubles.
  struct Place {
    Vec3 position;
    float fullVolumeDistance;  ///< metres
  };

  /// The user's sound device, or nothing when there is none.
  static std::unique_ptr<AudioOutput> OpenDevice();
  /// A device that plays only into `Record`.
  static std::unique_ptr<AudioOutput> OpenLoopback();
  ~AudioOutput();

  Buffer Upload(const Pcm& sound);

  /// A channel that is ready to start, or nothing when all are taken.
  std::optional<Channel> Acquire(Buffer buffer, bool loop);
  void Release(Channel channel);
  /// The channels start on the same sample.
  void Start(std::span<const Channel> together);
  bool IsPlaying(Channel channel);
  /// A sound without a place is heard from the middle.
  void Adjust(Channel channel, float gain, float pitch, const std::optional<Place>& place);

  void MoveListener(Vec3 position, Vec3 forward, Vec3 up);

  /// Loopback only: plays the next `seconds` and returns them in stereo.
  Pcm Record(float seconds);

 private:
  struct Connection;

  explicit AudioOutput(std::unique_ptr<Connection> opened);

  std::unique_ptr<Connection> connection;
  std::vector<unsigned> buffers;
  std::vector<unsigned> channels;
  std::vector<unsigned> freeChannels;
};

}  // namespace varnokast
