/*
 * Open brings up the SDL audio subsystem and then the mixer, undoing the earlier steps when a
 * later one fails, and hands back a silent device in that case. An open device maps play ids to
 * mixer channels: Play notes which id each channel last started, and volume changes and queries
 * look the id up again through ChannelOf. The mixer ends sounds by itself, so that table is
 * checked against the mixer's own state at each lookup.
 */
#include "engine/audio/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::atomic<bool> g_open{false};

// Scales 0..1 to the mixer's integer range, whose maximum is 128: 0.5 gives 64.
int ToMixVolume(float volume) {
  return static_cast<int>(std::lround(AudioDevice::ClampVolume(volume) * MIX_MAX_VOLUME));
}

std::unique_ptr<AudioDevice> Silent(std::string_view reason) {
  Log::Warning("Audio device could not be opened ({0}); sounds are silent", reason);
  return std::make_unique<NullAudioDevice>();
}

}  // namespace

std::unique_ptr<AudioDevice> SdlAudioDevice::Open(const AudioDeviceSettings& settings) {
  // The exchange tests and claims the flag in one step. This return leaves it set, as it belongs
  // to the device already open; the failure returns below release it.
  if (g_open.exchange(true)) return Silent("another audio device is open");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::string reason = SDL_GetError();
    g_open = false;
    return Silent(reason);
  }
  // OGG support is loaded on demand; WAV needs nothing, so a failure here is not fatal.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    Log::Warning("Audio: OGG decoding unavailable ({0})", Mix_GetError());
  if (Mix_OpenAudio(settings.frequency, MIX_DEFAULT_FORMAT, settings.outputChannels,
                    settings.bufferFrames) != 0) {
    // The text is copied before the shutdown calls, which may replace the mixer's last error.
    std::string reason = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
    return Silent(reason);
  }
  // The device may open with other values than requested, so clip lengths are computed from what
  // the mixer reports.
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // For 16-bit stereo, 16 / 8 * 2 = 4 bytes.
  const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  Log::Info("Audio device opened: {0} Hz, {1} channels, driver {2}", frequency, channels,
            SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "unknown");
  return std::make_unique<SdlAudioDevice>(Key{}, settings, frequency, frameBytes);
}

// channels_ is clamped against maxChannels_, so maxChannels_ must stay declared first; raising it
// to at least 1 keeps the clamp's bounds in order. An initial 100 with a maximum of 64 gives 64.
SdlAudioDevice::SdlAudioDevice(Key, const AudioDeviceSettings& settings, int frequency,
                               int frameBytes)
    : maxChannels_(std::max(1, settings.maxChannels)),
      channels_(std::clamp(settings.initialChannels, 1, maxChannels_)),
      frequency_(frequency),
      frameBytes_(frameBytes) {
  Mix_AllocateChannels(channels_);
  OnMasterChanged();
}

SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Released last, so a new Open cannot start while the mixer is still shutting down.
  g_open = false;
}

AudioClipPtr SdlAudioDevice::LoadClip(std::span<const std::uint8_t> bytes, std::string name) {
  if (bytes.empty()) {
    Log::Error("Audio clip {0} cannot be decoded: no data", name);
    return nullptr;
  }
  // This reads the caller's bytes in place, so they must stay valid until the load below has
  // finished.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // Closed here rather than by the mixer, which leaks it when the format is unrecognised.
  AudioClip::ChunkPtr chunk(rw ? Mix_LoadWAV_RW(rw, 0) : nullptr);
  if (rw) SDL_RWclose(rw);
  if (!chunk) {
    Log::Error("Audio clip {0} cannot be decoded: {1}", name, Mix_GetError());
    return nullptr;
  }
  // The chunk is already converted to the device's format, so its byte count gives the time:
  // 176400 bytes / 4 / 44100 Hz = 1 second.
  float length = 0.0f;
  if (frameBytes_ > 0 && frequency_ > 0)
    length = static_cast<float>(static_cast<double>(chunk->alen) / frameBytes_ / frequency_);
  return std::make_shared<AudioClip>(std::move(name), length, std::move(chunk));
}

int SdlAudioDevice::FreeChannel() const {
  for (int i = 0; i < channels_; ++i) {
    if (Mix_Playing(i) == 0) return i;
  }
  return -1;
}

AudioPlayId SdlAudioDevice::Play(const AudioClip& clip, float volume) {
  if (!clip.Chunk()) return 0;
  // Only this thread starts plays and the mixer only ever ends them, so a channel found free
  // stays free until we start it; its volume is set before it makes a sound.
  int channel = FreeChannel();
  if (channel < 0 && channels_ < maxChannels_) {
    // From 40 channels with a maximum of 64, doubling is cut to 64.
    channels_ = std::min(maxChannels_, channels_ * 2);
    Mix_AllocateChannels(channels_);
    channel = FreeChannel();
  }
  if (channel < 0) {
    channel = Mix_GroupOldest(-1);
    if (channel < 0) return 0;
    Mix_HaltChannel(channel);
  }
  Mix_Volume(channel, ToMixVolume(volume));
  if (Mix_PlayChannel(channel, clip.Chunk(), 0) < 0) {
    Log::Error("Audio clip {0} cannot be played: {1}", clip.Name(), Mix_GetError());
    return 0;
  }
  // New entries hold 0, which ChannelOf never matches.
  if (channelPlay_.size() < static_cast<size_t>(channels_)) channelPlay_.resize(channels_, 0);
  // Overwriting the entry retires the id of the channel's previous play, so a caller still holding
  // that id cannot change the new sound.
  channelPlay_[channel] = ++lastPlay_;
  return lastPlay_;
}

// Entries are not cleared when a sound ends, so a matching id counts only while its channel is
// still playing.
int SdlAudioDevice::ChannelOf(AudioPlayId play) const {
  if (play == 0) return -1;
  for (size_t c = 0; c < channelPlay_.size(); ++c) {
    if (channelPlay_[c] == play)
      return Mix_Playing(static_cast<int>(c)) != 0 ? static_cast<int>(c) : -1;
  }
  return -1;
}

void SdlAudioDevice::SetPlayVolume(AudioPlayId play, float volume) {
  const int channel = ChannelOf(play);
  if (channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

bool SdlAudioDevice::IsPlaying(AudioPlayId play) const {
  return ChannelOf(play) >= 0;
}

void SdlAudioDevice::StopAll() {
  Mix_HaltChannel(-1);
}

int SdlAudioDevice::PlayingCount() const {
  return Mix_Playing(-1);
}

void SdlAudioDevice::OnMasterChanged() {
  // The mixer applies this on top of each channel's volume, so sounds already playing follow it
  // and keep their own setting.
  Mix_MasterVolume(ToMixVolume(EffectiveMaster()));
}

}  // namespace engine
