#pragma once
// A preference store that lives in memory only: the test double, and the value table behind the
// file store.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/io/preference_store.h"

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;

class MemoryPreferenceStore : public PreferenceStore {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  float GetFloat(std::string_view key, float defaultValue = 0.f) const override;
  void SetFloat(std::string_view key, float value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override { return true; }

  // Every value, sorted by key. Set reports whether anything changed.
  const std::map<std::string, PreferenceValue, std::less<>>& Values() const { return values_; }
  bool Set(std::string_view key, PreferenceValue value);
  bool Delete(std::string_view key);
  bool Clear();

 private:
  template <class T>
  const T* Find(std::string_view key) const;

  std::map<std::string, PreferenceValue, std::less<>> values_;
};

// Installs a fresh MemoryPreferenceStore as Preferences() for one scope, then puts the previous
// store back.
class ScopedMemoryPreferences {
 public:
  ScopedMemoryPreferences();
  ~ScopedMemoryPreferences();
  ScopedMemoryPreferences(const ScopedMemoryPreferences&) = delete;
  ScopedMemoryPreferences& operator=(const ScopedMemoryPreferences&) = delete;
  MemoryPreferenceStore& Store() const { return *store_; }

 private:
  MemoryPreferenceStore* store_;  // owned by the global slot while this lives
  std::unique_ptr<PreferenceStore> previous_;
};

}  // namespace engine
