/*
 * Keeps preferences in a sorted map of typed values, and can swap such a store in as the global
 * one for a scope. The typed setters and the deleting calls go through Set, Delete and Clear,
 * which report whether anything changed; the interface versions drop that result.
 */
#include "engine/io/memory_preference_store.h"

namespace engine {

// Null for a missing key and for a value of another type alike, so the getters fall back to their
// default in both cases.
template <class T>
const T* MemoryPreferenceStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

std::string MemoryPreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  Delete(key);
}

void MemoryPreferenceStore::DeleteAll() {
  Clear();
}

bool MemoryPreferenceStore::Set(std::string_view key, PreferenceValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
    return true;
  }
  // Variants compare type as well as value: int 1 over float 1.0 is a change. A NaN never equals
  // itself, so storing it again reports one too.
  if (it->second == value) return false;
  it->second = std::move(value);
  return true;
}

bool MemoryPreferenceStore::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return false;
  values_.erase(it);
  return true;
}

bool MemoryPreferenceStore::Clear() {
  if (values_.empty()) return false;
  values_.clear();
  return true;
}

ScopedMemoryPreferences::ScopedMemoryPreferences() {
  auto store = std::make_unique<MemoryPreferenceStore>();
  // Taken before the move, which empties the local pointer.
  store_ = store.get();
  previous_ = SetPreferences(std::move(store));
}

ScopedMemoryPreferences::~ScopedMemoryPreferences() {
  // The store handed back is dropped here, so references from Store() must not outlive the scope.
  SetPreferences(std::move(previous_));
}

}  // namespace engine
