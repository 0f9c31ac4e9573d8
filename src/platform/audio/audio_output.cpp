/*
 * Wraps one OpenAL device and context with a fixed pool of sources, handed out as channels. Upload
 * turns samples into a buffer, Acquire binds a buffer to a free source, Start plays a group and
 * Release returns a source to the pool. Since several outputs may share a thread, whatever makes
 * AL calls first makes its own context current.
 */
#include "platform/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace varnokast {
namespace {

constexpr int kChannelCount = 96;

/// The game is left-handed and OpenAL right-handed.
Vec3 Mirrored(Vec3 vector) { return {vector.x, vector.y, -vector.z}; }

}  // namespace

struct AudioOutput::Connection {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;

  static std::unique_ptr<AudioOutput> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    auto connection = std::make_unique<Connection>();
    // Stored before the context is made, so that the destructor still closes the device if that
    // fails.
    connection->device = device;
    // The limiter keeps a large fight from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MONO_SOURCES, kChannelCount, 0});
    // The 0 at the end terminates the attribute list, so anything added has to go before it.
    connection->context = alcCreateContext(device, attributes.data());
    if (!connection->context) return nullptr;
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(connection)));
  }

  ~Connection() {
    // A context should not be current while it is destroyed, and it must go before its device.
    // Another output whose context this clears sets it again in its next MakeCurrent.
    alcSetThreadContext(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  void MakeCurrent() const {
    if (alcGetThreadContext() != context) alcSetThreadContext(context);
  }
};

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() { return Connection::Open(alcOpenDevice(nullptr), {}); }

// The stereo floats asked for here must match the vector that Record fills.
std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
  return Connection::Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                               ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

AudioOutput::AudioOutput(std::unique_ptr<Connection> opened) : connection(std::move(opened)), channels(kChannelCount) {
  connection->MakeCurrent();
  // The gain is the reference distance over the distance, at most 1. With a fullVolumeDistance of
  // 30, a sound is at 1 up to 30 metres, 0.5 at 60 and 0.25 at 120.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  alGenSources(kChannelCount, channels.data());
  // Without sources the pool stays empty, so Acquire returns nothing and the output is silent.
  if (alGetError() != AL_NO_ERROR) channels.clear();
  freeChannels = channels;
}

AudioOutput::~AudioOutput() {
  connection->MakeCurrent();
  // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one.
  alDeleteSources(channels.size(), channels.data());
  alDeleteBuffers(buffers.size(), buffers.data());
}

AudioOutput::Buffer AudioOutput::Upload(const Pcm& sound) {
  std::vector<int16_t> samples(sound.samples.size());
  // Maps 1 to 32767 and -1 to -32767; a sample outside that range would not fit in 16 bits.
  std::ranges::transform(sound.samples, samples.begin(), [](float sample) { return std::lrint(sample * INT16_MAX); });
  connection->MakeCurrent();
  alGenBuffers(1, &buffers.emplace_back());
  alBufferData(buffers.back(), sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               samples.size() * sizeof(int16_t), kSampleRate);
  return Buffer{buffers.back()};
}

std::optional<AudioOutput::Channel> AudioOutput::Acquire(Buffer buffer, bool loop) {
  if (freeChannels.empty()) return std::nullopt;
  const ALuint source = freeChannels.back();
  freeChannels.pop_back();
  connection->MakeCurrent();
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, loop);
  return Channel{source};
}

void AudioOutput::Release(Channel channel) {
  connection->MakeCurrent();
  // Stopped before it is pooled, since a playing source would refuse the buffer that the next
  // Acquire gives it.
  alSourceStop(static_cast<ALuint>(channel));
  freeChannels.push_back(static_cast<ALuint>(channel));
}

void AudioOutput::Start(std::span<const Channel> together) {
  std::vector<ALuint> sources;
  for (Channel channel : together) sources.push_back(static_cast<ALuint>(channel));
  connection->MakeCurrent();
  alSourcePlayv(sources.size(), sources.data());
}

bool AudioOutput::IsPlaying(Channel channel) {
  connection->MakeCurrent();
  ALint state = AL_STOPPED;
  alGetSourcei(static_cast<ALuint>(channel), AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void AudioOutput::Adjust(Channel channel, float gain, float pitch, const std::optional<Place>& place) {
  connection->MakeCurrent();
  const auto source = static_cast<ALuint>(channel);
  const Vec3 position = place ? Mirrored(place->position) : Vec3(0);
  alSourcef(source, AL_GAIN, gain);
  alSourcef(source, AL_PITCH, pitch);
  // Without a place the position is relative to the listener, and zero puts it at the ears.
  alSourcei(source, AL_SOURCE_RELATIVE, !place);
  alSource3f(source, AL_POSITION, position.x, position.y, position.z);
  alSourcef(source, AL_REFERENCE_DISTANCE, place ? place->fullVolumeDistance : 1);
}

void AudioOutput::MoveListener(Vec3 position, Vec3 forward, Vec3 up) {
  connection->MakeCurrent();
  position = Mirrored(position);
  forward = Mirrored(forward);
  up = Mirrored(up);
  const std::array orientation = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
  alListener3f(AL_POSITION, position.x, position.y, position.z);
  alListenerfv(AL_ORIENTATION, orientation.data());
}

Pcm AudioOutput::Record(float seconds) {
  // Two floats a frame: half a second is 22050 frames, so 44100 floats.
  Pcm sound{.channels = 2, .samples = std::vector<float>(2 * FramesIn(seconds))};
  alcRenderSamplesSOFT(connection->device, sound.samples.data(), sound.Frames());
  return sound;
}

}  // namespace varnokast
