#pragma once
// AudioService: plays named sound effects from the data hub's sound list, with a guard against
// rapid repeats, and keeps the two mute switches in the preference store. One per scene: the
// first instance created wins, and a later one destroys its own object at once.
//
// Repeat guard: an accepted play of an id records the clip's length; while that record lives, the
// same id plays again only once more than `repeatThreshold` of the length has gone by (0.2 by
// default), and each such play restarts the countdown. Records count down by the scaled frame time
// and are dropped when they run out.
//
// Put the AudioSource on the service's object before the object becomes active: the service takes
// it when it is created.

#include <map>
#include <memory>
#include <queue>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "services/audio_service_mixer.h"
#include "services/audio_service_source.h"

namespace Veltrane::TesselonEngine::Services {

struct CachedAudioData {
  float duration = 0.0f;      // seconds, the clip's length
  float durationLeft = 0.0f;  // seconds
  // (duration - durationLeft) / duration; a clip without length counts as played through.
  float progress() const { return duration > 0.0f ? (duration - durationLeft) / duration : 1.0f; }
};

class AudioService : public engine::Component {
 public:
  static constexpr const char* kMusicMuteKey = "MusicMute";
  static constexpr const char* kVibrationMuteKey = "VibrationMute";

  // The live instance, or null.
  static AudioService* Instance();

  // Editor values.
  std::shared_ptr<AudioMixer> mixer;
  std::string bgOutputGroup;  // the background music group; nothing plays music

  // "MusicMute" 1 silences every sound effect; "VibrationMute" is only stored. Missing keys read 0.
  static bool IsMusicMute();
  static void SetMusicMute(bool mute);
  static bool IsVibrationMute();
  static void SetVibrationMute(bool mute);

  // Plays through the service's own source. clipIndex -1: a random clip of the entry.
  void PlaySfx(std::string_view id, float volume = 1.0f, int clipIndex = -1);
  void PlaySfx(std::string_view id, const AudioSource* source, float volume, int clipIndex);

  // Sets the mixer's "MasterVolume" to -80 x clamp(1 - v, 0, 1) dB. Nothing without an instance.
  static void SetMasterVolume(float v);

  AudioSource* audioSource() const { return audioSource_.Get(); }
  const std::map<std::string, CachedAudioData, std::less<>>& CurrentlyPlayed() const {
    return currentlyPlayed;
  }

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDisposed() override;

 private:
  static engine::Handle<AudioService>& InstanceHandle();

  engine::Handle<AudioSource> audioSource_;
  std::map<std::string, CachedAudioData, std::less<>> currentlyPlayed;
  std::queue<std::string> toRemove;
};

}  // namespace Veltrane::TesselonEngine::Services
