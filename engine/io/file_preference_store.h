#pragma once
// The preference store kept in one JSON file, loaded when the store is opened:
//   {"float":{"volume":0.5},"int":{"launches":3},"string":{"lang":"en"}}
// A damaged file is moved aside as "<name>.bad" and the store starts empty. Save writes the whole
// file atomically when something changed; the destructor saves unsaved changes.

#include <filesystem>
#include <memory>

#include "engine/io/memory_preference_store.h"

namespace engine {

class FilePreferenceStore : public PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.json";

  explicit FilePreferenceStore(std::filesystem::path file);
  ~FilePreferenceStore() override;
  FilePreferenceStore(const FilePreferenceStore&) = delete;
  FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

  // The store at "prefs.json" in the data folder.
  static std::unique_ptr<FilePreferenceStore> OpenDefault();

  int GetInt(std::string_view key, int defaultValue = 0) const override {
    return values_.GetInt(key, defaultValue);
  }
  float GetFloat(std::string_view key, float defaultValue = 0.f) const override {
    return values_.GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
    return values_.GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) const override { return values_.HasKey(key); }
  void SetInt(std::string_view key, int value) override { Changed(values_.Set(key, value)); }
  void SetFloat(std::string_view key, float value) override { Changed(values_.Set(key, value)); }
  void SetString(std::string_view key, std::string_view value) override {
    Changed(values_.Set(key, std::string(value)));
  }
  void DeleteKey(std::string_view key) override { Changed(values_.Delete(key)); }
  void DeleteAll() override { Changed(values_.Clear()); }
  bool Save() override;

  const std::filesystem::path& File() const { return file_; }
  bool IsDirty() const { return dirty_; }

 private:
  void Load();
  void SetAside(const std::string& reason);
  void Changed(bool changed) { dirty_ = dirty_ || changed; }

  std::filesystem::path file_;
  MemoryPreferenceStore values_;
  bool dirty_ = false;
};

}  // namespace engine
