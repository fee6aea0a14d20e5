#pragma once
// AudioClip: one loaded sound, immutable once made. A clip loaded by the SDL device owns the
// mixer's decoded chunk; a clip of the silent device has only its name and length. Clips are
// shared (sound lists hold them, plays in flight use them); freeing a clip that is still playing
// stops those plays first, so a clip can be dropped at any time.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
 public:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

  AudioClip(std::string name, float lengthSeconds, ChunkPtr chunk = {});

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }  // seconds
  Mix_Chunk* Chunk() const { return chunk_.get(); }

 private:
  std::string name_;
  float length_ = 0.0f;
  ChunkPtr chunk_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// The length in seconds of a WAV file's samples, read from its header without an audio device;
// nothing when the bytes are not a WAV file SDL can read.
std::optional<float> MeasureWavSeconds(std::span<const std::uint8_t> bytes);

}  // namespace engine
