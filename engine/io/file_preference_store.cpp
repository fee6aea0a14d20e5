/*
 * Keeps preferences in memory and mirrors them to one JSON file. Load runs once, from the
 * constructor, and fills values_ directly, so a freshly opened store is not dirty; the setters
 * mark it dirty only when a value really changes, and Save clears the mark. The end of the file
 * holds the store shared by the whole process, which Preferences opens on first use and
 * SetPreferences can exchange.
 */
#include "engine/io/file_preference_store.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>

#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/json_helpers.h"

namespace engine {
namespace {

constexpr const char* kIntSection = "int";
constexpr const char* kFloatSection = "float";
constexpr const char* kStringSection = "string";

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  Load();
}

FilePreferenceStore::~FilePreferenceStore() {
  if (dirty_) Save();
}

std::unique_ptr<FilePreferenceStore> FilePreferenceStore::OpenDefault() {
  // The dereference relies on kFileName being a plain relative name, which DataFolder::Path does
  // not refuse.
  return std::make_unique<FilePreferenceStore>(*DataFolder::Path(kFileName));
}

// Load calls this before it has stored any value, which is why the store is still empty. The
// rename replaces an earlier ".bad" file, so only the latest damaged one is kept.
void FilePreferenceStore::SetAside(const std::string& reason) {
  std::filesystem::path bad = file_;
  // += appends to the name itself, giving "prefs.json.bad"; /= would add a component.
  bad += ".bad";
  const bool moved = MoveFile(file_, bad);
  Log::Error("Preferences: {0} is damaged ({1}); starting empty{2}", file_.string(), reason,
             moved ? ", the damaged file is kept as " + bad.string() : std::string());
}

void FilePreferenceStore::Load() {
  // Clears what an interrupted Save may have left. A bare file name has an empty parent, which
  // does not count as a folder, so nothing is cleaned then.
  if (FolderExists(file_.parent_path())) RemoveStaleTemporaries(file_.parent_path());
  TextReadResult read = ReadTextFile(file_);
  if (read.status == ReadStatus::NotFound) return;
  // The file is left in place, since failing to read it does not show that its content is damaged.
  if (read.status == ReadStatus::Unreadable) {
    Log::Error("Preferences: cannot read {0} ({1}); starting empty", file_.string(), read.error);
    return;
  }
  std::string error;
  std::optional<OrderedJson> json = ParseOrderedJson(read.text, &error);
  if (!json) return SetAside(error);
  if (!json->is_object()) return SetAside("not a JSON object");
  // Sections are all checked before any value is taken, so a damaged file cannot be loaded in
  // part. A missing section is fine.
  for (const char* section : {kIntSection, kFloatSection, kStringSection}) {
    if (json->contains(section) && !(*json)[section].is_object()) {
      return SetAside(Format("\"{0}\" is not an object", section));
    }
  }

  auto skip = [&](const std::string& key, const char* section) {
    Log::Warning("Preferences: ignored \"{0}\" in \"{1}\" of {2}: wrong type", key, section,
                 file_.string());
  };
  const OrderedJson ints = ReadObject(*json, kIntSection);
  for (auto it = ints.begin(); it != ints.end(); ++it) {
    // The fallback lies outside the int range, so if it comes back the entry is skipped. A number
    // such as 3000000000 is skipped too, not truncated.
    const std::int64_t wide = ReadInt64(ints, it.key(), std::numeric_limits<std::int64_t>::min());
    if (it->is_number_integer() && wide >= std::numeric_limits<int>::min() &&
        wide <= std::numeric_limits<int>::max()) {
      values_.Set(it.key(), static_cast<int>(wide));
    } else {
      skip(it.key(), kIntSection);
    }
  }
  const OrderedJson floats = ReadObject(*json, kFloatSection);
  for (auto it = floats.begin(); it != floats.end(); ++it) {
    // Tested after narrowing: 1e39 is finite as a double but infinite as a float, so it is
    // skipped.
    if (it->is_number() && std::isfinite(static_cast<float>(it->get<double>()))) {
      values_.Set(it.key(), static_cast<float>(it->get<double>()));
    } else {
      skip(it.key(), kFloatSection);
    }
  }
  const OrderedJson strings = ReadObject(*json, kStringSection);
  for (auto it = strings.begin(); it != strings.end(); ++it) {
    if (it->is_string()) {
      values_.Set(it.key(), it->get<std::string>());
    } else {
      skip(it.key(), kStringSection);
    }
  }
}

bool FilePreferenceStore::Save() {
  if (!dirty_) return true;
  OrderedJson ints = OrderedJson::object();
  OrderedJson floats = OrderedJson::object();
  OrderedJson strings = OrderedJson::object();
  for (const auto& [key, value] : values_.Values()) {
    if (const int* i = std::get_if<int>(&value)) {
      ints[key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      floats[key] = JsonFloat(*f);
    } else {
      strings[key] = std::get<std::string>(value);
    }
  }
  OrderedJson json = OrderedJson::object();
  json[kFloatSection] = std::move(floats);
  json[kIntSection] = std::move(ints);
  json[kStringSection] = std::move(strings);
  if (!WriteTextFileAtomic(file_, DumpCompact(json))) {
    Log::Error("Preferences: cannot save {0}", file_.string());
    return false;
  }
  // Cleared only after a successful write, so a later Save or the destructor tries again.
  dirty_ = false;
  return true;
}

namespace {

struct GlobalPreferences {
  std::mutex mutex;
  std::unique_ptr<PreferenceStore> store;
};

GlobalPreferences& Global() {
  // Statics are destroyed in the reverse order of their completed construction, so touching the
  // log inside this initialiser gets it built first and destroyed last.
  static GlobalPreferences global = [] {
    // The log must outlive this object: the store may save, and log, when it is destroyed at exit.
    { LogCapture touch; }
    return GlobalPreferences{};
  }();
  return global;
}

}  // namespace

// The lock covers opening the store, not its use. The reference lasts until SetPreferences swaps
// the store out and its new owner destroys it.
PreferenceStore& Preferences() {
  GlobalPreferences& g = Global();
  std::lock_guard lock(g.mutex);
  if (!g.store) g.store = FilePreferenceStore::OpenDefault();
  return *g.store;
}

// Returns the previous store, or null if none was open, so the caller can put it back. Passing
// null makes the next Preferences call open the default store again.
std::unique_ptr<PreferenceStore> SetPreferences(std::unique_ptr<PreferenceStore> store) {
  GlobalPreferences& g = Global();
  std::lock_guard lock(g.mutex);
  std::swap(g.store, store);
  return store;
}

}  // namespace engine
