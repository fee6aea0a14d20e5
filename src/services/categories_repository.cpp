/*
 * Looks puzzles up in the catalogue lists, draws random ones and fills in new puzzle records. The
 * lookups are linear scans that skip null slots, so the first match in list order wins. Create
 * drops null options, then assigns a seed and an id, which come from different sources: the
 * engine's generator for the seed, the operating system for the id.
 */
#include "services/categories_repository.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/random.h"

namespace Veltrane::TesselonEngine::ScriptableObjects {

const PuzzleSettingsObject* PuzzleInfoObject::FindSettings(std::string_view settingsId) const {
  for (const auto& option : Options) {
    if (option != nullptr && option->puzzleSettings.id == settingsId) return option.get();
  }
  return nullptr;
}

std::shared_ptr<PuzzleInfoObject> PuzzleInfoObject::Create(
    Model::PuzzleTexture texture,
    const std::vector<std::shared_ptr<const PuzzleSettingsObject>>& options) {
  auto info = std::make_shared<PuzzleInfoObject>();
  info->PuzzleTexture = std::move(texture);
  for (const auto& option : options) {
    if (option != nullptr) info->Options.push_back(option);
  }
  info->ResetSeed();
  info->ResetID();
  return info;
}

void PuzzleInfoObject::ResetSeed() {
  Seed = engine::Random::Range(0, 2147483647);
}

void PuzzleInfoObject::ResetID() {
  // Identifiers must differ between runs, so they come from the OS, not the seeded generator.
  static std::random_device device;
  std::array<std::uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 4) {
    // One 32-bit word fills four bytes, lowest byte first, so four draws fill all sixteen.
    std::uint32_t word = device();
    for (size_t k = 0; k < 4; ++k)
      bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
  }
  // Only the high bits change and the rest stays random: 0xAB becomes 0x4B here, and 0xFF becomes
  // 0xBF on the next line.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Hyphens before bytes 4, 6, 8 and 10 split the 32 digits into groups of 8, 4, 4, 4 and 12.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  Id = std::move(text);
}

}  // namespace Veltrane::TesselonEngine::ScriptableObjects

namespace Veltrane::TesselonEngine::Repositories {

using ScriptableObjects::PuzzleInfoObject;

std::shared_ptr<PuzzleInfoObject> CategoriesRepository::FindPuzzleInfoById(
    std::string_view id) const {
  for (const auto& category : categories) {
    if (category == nullptr) continue;
    for (const auto& puzzle : category->Category.Puzzles) {
      if (puzzle != nullptr && puzzle->Id == id) return puzzle;
    }
  }
  return nullptr;
}

std::shared_ptr<PuzzleInfoObject> CategoriesRepository::GetRandomPuzzleInfoObject() const {
  if (categories.empty()) return nullptr;
  const auto& category = categories[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(categories.size())))];
  // There is no second draw. Puzzles are not equally likely across the catalogue: with categories
  // of 1 and 9 puzzles, the single one comes up half the time and each of the others 1 time in 18.
  if (category == nullptr || category->Category.Puzzles.empty()) return nullptr;
  const auto& puzzles = category->Category.Puzzles;
  return puzzles[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(puzzles.size())))];
}

}  // namespace Veltrane::TesselonEngine::Repositories
