#pragma once
// The key-value preference store: flags, counters and small strings that outlive a session.
// Each key holds one value of one type; setting a key with another type replaces it, and a getter
// asked for a key of another type (or a missing key) returns its default. Main thread only.
//
// Preferences() is the store the game uses. Unless one was installed, the first call opens the
// file store in the data folder; tests install a MemoryPreferenceStore (see
// ScopedMemoryPreferences).

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.f) const = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Makes the values durable; true when they are (or there was nothing to write).
  virtual bool Save() = 0;
};

PreferenceStore& Preferences();
// Installs a store and hands back the previous one (null if none was open yet). Installing null
// makes the next Preferences() open the file store of the current data folder again.
std::unique_ptr<PreferenceStore> SetPreferences(std::unique_ptr<PreferenceStore> store);

}  // namespace engine
