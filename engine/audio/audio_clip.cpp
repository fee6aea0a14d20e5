/*
 * Ties a decoded mixer chunk's lifetime to its clip and measures WAV data by letting SDL load it
 * from memory.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

namespace engine {

void AudioClip::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

AudioClip::AudioClip(std::string name, float lengthSeconds, ChunkPtr chunk)
    : name_(std::move(name)),
      length_(lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      chunk_(std::move(chunk)) {}

std::optional<float> MeasureWavSeconds(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return std::nullopt;
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close rw itself, on failure too.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return std::nullopt;
  SDL_FreeWAV(buffer);
  // Bytes per sample frame across all channels: 16-bit stereo gives 4, so 176400 bytes at 44100 Hz
  // last one second.
  const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  if (frameBytes <= 0 || spec.freq <= 0) return std::nullopt;
  return static_cast<float>(static_cast<double>(length) / frameBytes / spec.freq);
}

}  // namespace engine
