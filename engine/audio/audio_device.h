#pragma once
// AudioDevice: where sounds are played. One-shot plays overlap (each takes its own channel) and
// carry their own volume; the master volume and the mute switch apply on top of every play,
// also the ones already sounding. Volumes are clamped to 0..1 (NaN counts as 0). A play started
// with Play has an id by which its volume can change while it sounds; an id whose play has ended
// (or whose channel went to another play) is ignored. Main thread only.
//
// Implementations: SdlAudioDevice (SDL2_mixer; falls back to a silent device when no audio
// device can be opened) and NullAudioDevice (silent, records every play for tests).

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// Names one play of one device; 0 names none.
using AudioPlayId = std::uint64_t;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // A clip from WAV or OGG bytes; null, with a log line naming `name`, when they cannot be
  // decoded.
  virtual AudioClipPtr LoadClip(std::span<const std::uint8_t> bytes, std::string name) = 0;
  // The clip named after the file's stem; null, with a log line, when unreadable.
  AudioClipPtr LoadClipFile(const std::filesystem::path& path);

  // Starts the clip once at `volume`, overlapping whatever already plays. 0 (PlayOneShot: false)
  // when nothing could be started (a null clip, or a clip of another kind of device).
  virtual AudioPlayId Play(const AudioClip& clip, float volume) = 0;
  bool PlayOneShot(const AudioClip& clip, float volume) { return Play(clip, volume) != 0; }
  // The play's own volume from now on, while it still sounds.
  virtual void SetPlayVolume(AudioPlayId play, float volume) = 0;
  virtual bool IsPlaying(AudioPlayId play) const = 0;
  virtual void StopAll() = 0;
  // How many plays are sounding now.
  virtual int PlayingCount() const = 0;

  void SetMasterVolume(float volume);
  float MasterVolume() const { return master_; }
  void SetMuted(bool muted);
  bool IsMuted() const { return muted_; }
  // True when nothing is ever heard from this device.
  virtual bool IsSilent() const = 0;

  static float ClampVolume(float volume);

 protected:
  // The level every play is scaled by now: 0 when muted, else the master volume.
  float EffectiveMaster() const { return muted_ ? 0.0f : master_; }
  virtual void OnMasterChanged() {}

 private:
  float master_ = 1.0f;
  bool muted_ = false;
};

}  // namespace engine
