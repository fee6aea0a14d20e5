/*
 * Turns a JSON manifest into an AudioRepository, with LoadShipped passing through LoadFile to
 * LoadText, which does the parsing. Faults in a single entry or clip cost just that item, while a
 * broken root yields an empty list.
 */
#include "services/audio_repository_loader.h"

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "puzzle/geometry/asset_path.h"

namespace Veltrane::TesselonEngine::Repositories {

AudioRepository AudioRepositoryLoader::LoadFile(engine::AudioDevice& device,
                                                const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error("Sound list cannot be read: {0}", path.string());
    return {};
  }
  std::stringstream text;
  // An empty file leaves the text empty, which LoadText then reports as not valid.
  text << in.rdbuf();
  return LoadText(device, text.str(), path.parent_path());
}

AudioRepository AudioRepositoryLoader::LoadText(engine::AudioDevice& device, std::string_view json,
                                                const std::filesystem::path& folder) {
  AudioRepository repository;
  // With exceptions turned off, malformed JSON comes back as a discarded value, so it has to be
  // tested before use. The key check must also precede root["sounds"], since a const object may
  // not be indexed by an absent key.
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("sounds") ||
      !root["sounds"].is_array()) {
    engine::Log::Error("Sound list is not valid: {0}", folder.string());
    return repository;
  }
  for (const nlohmann::json& item : root["sounds"]) {
    if (!item.is_object() || !item.contains("id") || !item["id"].is_string() ||
        item["id"].get<std::string>().empty()) {
      engine::Log::Error("Sound list entry without an id skipped: {0}", item.dump());
      continue;
    }
    SerializedAudioData entry;
    entry.id = item["id"].get<std::string>();
    // A missing or non-numeric threshold keeps the struct's default of 0.2.
    if (item.contains("repeatThreshold") && item["repeatThreshold"].is_number()) {
      entry.repeatThreshold = item["repeatThreshold"].get<float>();
    }
    if (item.contains("clips") && item["clips"].is_array()) {
      for (const nlohmann::json& name : item["clips"]) {
        engine::AudioClipPtr clip =
            name.is_string() ? device.LoadClipFile(folder / name.get<std::string>()) : nullptr;
        if (clip == nullptr) {
          engine::Log::Error("Sound {0}: clip {1} left out", entry.id, name.dump());
          continue;
        }
        entry.clips.push_back(std::move(clip));
      }
    }
    // Added even when no clip loaded: GetByName then finds the id, but GetClip returns null.
    repository.Add(std::move(entry));
  }
  return repository;
}

AudioRepository AudioRepositoryLoader::LoadShipped(engine::AudioDevice& device) {
  return LoadFile(device, Tools::AssetPath("sounds/sounds.json"));
}

}  // namespace Veltrane::TesselonEngine::Repositories
