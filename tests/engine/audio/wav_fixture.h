/*
 * Builds a complete WAV in memory, header first and samples after, writing numbers low byte first
 * by shifting, so the bytes do not depend on the machine's byte order.
 */
#pragma once
// A generated 16-bit mono PCM WAV (a sine tone), so the audio tests need no asset files.

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::testing {

inline std::vector<std::uint8_t> MakeSineWav(float seconds, int frequency = 22050,
                                             float toneHz = 440.0f) {
  const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(frequency));
  std::vector<std::uint8_t> out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  const std::uint32_t dataBytes = samples * 2;
  tag("RIFF");
  // The RIFF size leaves out its own 8 bytes: the 44-byte header counts as 36, plus the data.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(frequency));
  // Bytes per second: 2 per mono sample, so 44100 at the default rate.
  u32(static_cast<std::uint32_t>(frequency) * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / frequency;
    // Going through int16_t keeps negative samples as two's complement; a peak of 8000 fits well
    // inside its range.
    u16(static_cast<std::uint16_t>(
        static_cast<std::int16_t>(8000.0 * std::sin(6.283185307 * toneHz * t))));
  }
  return out;
}

}  // namespace engine::testing
