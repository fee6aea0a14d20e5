#pragma once
// NullAudioDevice: the silent device. It plays nothing but keeps a record of every play, and its
// own clock (Advance) decides which plays would still be sounding, so headless tests can check
// overlaps, volumes, mute and stop without hearing anything. It is also what the SDL device
// falls back to when no audio device can be opened.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

struct AudioPlayRecord {
  std::string clip;
  float volume = 0.0f;     // the play's own volume, clamped
  float master = 0.0f;     // the master volume at the time of the play
  bool muted = false;      // the mute switch at the time of the play
  float startTime = 0.0f;  // the device clock at the time of the play
  float length = 0.0f;
  bool operator==(const AudioPlayRecord&) const = default;
};

class NullAudioDevice final : public AudioDevice {
 public:
  // A clip from WAV bytes has its real length; other non-empty bytes give a clip of length 0
  // (with a warning), since they cannot be decoded without a device.
  AudioClipPtr LoadClip(std::span<const std::uint8_t> bytes, std::string name) override;
  AudioPlayId Play(const AudioClip& clip, float volume) override;
  void SetPlayVolume(AudioPlayId play, float volume) override;
  bool IsPlaying(AudioPlayId play) const override;
  // A play's volume now (its record keeps the one it started with); 0 for an unknown play.
  float PlayVolume(AudioPlayId play) const;
  void StopAll() override;
  int PlayingCount() const override;
  bool IsSilent() const override { return true; }

  // Moves the device clock on (seconds, negative counts as 0).
  void Advance(float seconds);
  float Now() const { return now_; }

  const std::vector<AudioPlayRecord>& Plays() const { return plays_; }
  // Forgets the record, the plays still sounding included.
  void ClearPlays() {
    forgotten_ += plays_.size();
    plays_.clear();
    volumes_.clear();
    firstLive_ = 0;
  }

 private:
  // The record index of a play id, when it is still in the record.
  bool IndexOf(AudioPlayId play, size_t& index) const;

  std::vector<AudioPlayRecord> plays_;
  std::vector<float> volumes_;  // each play's volume now
  size_t forgotten_ = 0;        // plays dropped by ClearPlays (ids stay unique)
  size_t firstLive_ = 0;        // plays before this index were stopped
  float now_ = 0.0f;
};

}  // namespace engine
