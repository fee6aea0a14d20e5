/*
 * Plays sounds by id through one registered service and limits how soon an id may repeat. PlaySfx
 * notes each started id in currentlyPlayed, and OnFrame counts that entry down and drops it when
 * its time is up. The mute flags live in the preference store, so the static getters work without
 * an instance.
 */
#include "services/audio_service.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/preference_store.h"
#include "services/audio_repository.h"
#include "services/data_handler.h"

namespace Veltrane::TesselonEngine::Services {

engine::Handle<AudioService>& AudioService::InstanceHandle() {
  static engine::Handle<AudioService> instance;
  return instance;
}

AudioService* AudioService::Instance() {
  return InstanceHandle().Get();
}

bool AudioService::IsMusicMute() {
  // An absent key reads as 0, so sound is on until muted.
  return engine::Preferences().GetInt(kMusicMuteKey, 0) == 1;
}

void AudioService::SetMusicMute(bool mute) {
  engine::Preferences().SetInt(kMusicMuteKey, mute ? 1 : 0);
}

bool AudioService::IsVibrationMute() {
  return engine::Preferences().GetInt(kVibrationMuteKey, 0) == 1;
}

void AudioService::SetVibrationMute(bool mute) {
  engine::Preferences().SetInt(kVibrationMuteKey, mute ? 1 : 0);
}

void AudioService::OnCreated() {
  if (AudioService* existing = Instance();
      existing != nullptr && existing != this && !existing->IsDestroyed()) {
    // The first live service wins; a later one destroys its whole game object and never registers.
    engine::Destroy(GetGameObject());
    return;
  }
  InstanceHandle() = HandleOf<AudioService>();
  if (AudioSource* source = GetComponent<AudioSource>())
    audioSource_ = source->HandleOf<AudioSource>();
  engine::PreferenceStore& prefs = engine::Preferences();
  if (!prefs.HasKey(kMusicMuteKey)) prefs.SetInt(kMusicMuteKey, 0);
  if (!prefs.HasKey(kVibrationMuteKey)) prefs.SetInt(kVibrationMuteKey, 0);
}

void AudioService::OnDisposed() {
  // A rejected duplicate is disposed too, and must not clear the handle of the registered service.
  if (Instance() == this) InstanceHandle() = {};
}

void AudioService::PlaySfx(std::string_view id, float volume, int clipIndex) {
  PlaySfx(id, audioSource_.Get(), volume, clipIndex);
}

void AudioService::PlaySfx(std::string_view id, const AudioSource* source, float volume,
                           int clipIndex) {
  // Tested first, so a muted call leaves no entry in currentlyPlayed to hold back a later play.
  if (IsMusicMute()) return;
  if (source == nullptr) {
    engine::Log::Warning("AudioService have no audio source attached.");
    return;
  }
  const DataHandler* hub = DataHandler::Instance();
  const Repositories::AudioRepository* repository =
      hub != nullptr ? hub->AudioRepository() : nullptr;
  const Repositories::SerializedAudioData* entry =
      repository != nullptr ? repository->GetByName(id) : nullptr;
  if (entry == nullptr) {
    engine::Log::Warning("No audio data with name: " + std::string(id));
    return;
  }
  engine::AudioClipPtr clip = entry->GetClip(clipIndex);
  if (clip == nullptr) return;

  // The limit is per id, whichever source or clip is used. An accepted repeat refills the
  // countdown, so the threshold applies afresh from that play.
  if (auto it = currentlyPlayed.find(id); it != currentlyPlayed.end()) {
    if (!(it->second.progress() > entry->repeatThreshold)) return;
    it->second.durationLeft = it->second.duration;
  } else {
    currentlyPlayed.emplace(std::string(id), CachedAudioData{clip->Length(), clip->Length()});
  }
  source->PlayOneShot(*clip, volume);
}

void AudioService::OnFrame() {
  const float delta = engine::Time::DeltaTime();
  std::vector<std::string> ids;
  ids.reserve(currentlyPlayed.size());
  for (const auto& [id, data] : currentlyPlayed)
    ids.push_back(id);
  for (const std::string& id : ids) {
    auto it = currentlyPlayed.find(id);
    if (it == currentlyPlayed.end()) continue;
    if (it->second.durationLeft - delta > 0.0f) {
      it->second.durationLeft -= delta;
    } else {
      // Expired ids are queued and erased after the loop. With 0.03 s left and frames of 0.016 s,
      // the first frame leaves 0.014 and the second removes the entry.
      toRemove.push(id);
    }
  }
  while (!toRemove.empty()) {
    currentlyPlayed.erase(toRemove.front());
    toRemove.pop();
  }
}

void AudioService::SetMasterVolume(float v) {
  AudioService* instance = Instance();
  if (instance == nullptr || instance->mixer == nullptr) return;
  // Volume maps linearly onto decibels: 1 gives 0 dB, 0.25 gives three quarters of
  // kSilenceDecibels, and 0 gives all of it. Values outside 0 to 1 are clamped.
  const float attenuation = std::clamp(1.0f - v, 0.0f, 1.0f);
  instance->mixer->SetFloat(AudioMixer::kMasterVolume, AudioMixer::kSilenceDecibels * attenuation);
}

}  // namespace Veltrane::TesselonEngine::Services
