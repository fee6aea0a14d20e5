#pragma once
// AudioSource: the component that plays clips on an audio device, each play at the source's
// volume times the play's own. The device is shared: the app opens one and hands it to every
// source. SetVolume also reaches the plays of this source still sounding, so a fade (a volume
// tween) is heard at once; writing `volume` directly affects only the plays that follow.

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<AudioDevice> device) : device(std::move(device)) {}
  // A copy plays nothing yet.
  AudioSource(const AudioSource& other)
      : Component(other), device(other.device), volume(other.volume) {}

  std::shared_ptr<AudioDevice> device;
  float volume = 1.0f;  // 0..1 when played; kept as set

  void SetVolume(float newVolume);
  // Starts the clip once, overlapping whatever plays. False without a device or a playable clip.
  bool PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f) const;
  // How many of this source's plays still sound.
  int PlayingCount() const;

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 private:
  struct LivePlay {
    AudioPlayId id = 0;
    float scale = 1.0f;
  };
  void DropEnded() const;

  // Bookkeeping of what this source started, not its state: playing is a const act.
  mutable std::vector<LivePlay> plays_;
};

}  // namespace engine
