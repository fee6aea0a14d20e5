/*
 * Keeps the scene state in one lazily built object and swaps scenes in two steps. LoadScene only
 * stores a name; ProcessPendingLoad later disposes and frees the active scene, runs the builder on
 * a new one and reconciles its roots. Loops that run callbacks go over copied handles, since a
 * callback may free a root still to come.
 */
#include "engine/core/scene.h"

#include <map>
#include <optional>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

struct SceneState {
  SceneState() {
    // Objects unregister their handles when freed; the registries must outlive this state.
    GlobalHandleRegistry<GameObject>();
    GlobalHandleRegistry<Component>();
    active = std::make_unique<Scene>("");
    kept = std::make_unique<Scene>(kKeptSceneName);
  }
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> kept;
  // The transparent comparator lets HasScene search by string_view without building a string.
  std::map<std::string, SceneBuilder, std::less<>> builders;
  std::optional<std::string> pending;
};

SceneState& S() {
  static SceneState state;
  return state;
}

// Disposes the roots of `scene` with callbacks; frees them.
void DisposeRoots(Scene& scene) {
  std::vector<Handle<GameObject>> roots;
  for (GameObject* root : scene.Roots())
    roots.push_back(root->GetHandle());
  for (const auto& h : roots) {
    if (GameObject* root = h.Get()) Lifecycle::DisposeSubtree(*root);
  }
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

// std::vector promises no order for destroying its elements, hence the explicit loop.
Scene::~Scene() {
  // Children before parents, last root first: the reverse of construction.
  while (!roots_.empty())
    roots_.pop_back();
}

GameObject* Scene::GetRoot(int index) const {
  if (index < 0 || index >= RootCount()) return nullptr;
  return roots_[static_cast<size_t>(index)].get();
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_)
    out.push_back(r.get());
  return out;
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> object) {
  if (!object) return nullptr;
  GameObject* raw = object.get();
  raw->parent_ = nullptr;
  raw->scene_ = this;
  roots_.push_back(std::move(object));
  // Runs last, when parent, scene and ownership are already in place.
  raw->AfterMove(nullptr);
  return raw;
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
  S().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
  return S().builders.find(name) != S().builders.end();
}

void SceneManager::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log::Error("LoadScene: no scene named \"{0}\"", name);
    return;
  }
  S().pending = std::string(name);
}

bool SceneManager::IsLoadPending() {
  return S().pending.has_value();
}

void SceneManager::ProcessPendingLoad() {
  SceneState& s = S();
  if (!s.pending) return;
  std::string name = std::move(*s.pending);
  // Emptied before any callback runs, so a LoadScene made by a disposal callback or the builder
  // stays pending for the next call.
  s.pending.reset();
  auto it = s.builders.find(name);
  if (it == s.builders.end()) return;
  SceneBuilder builder = it->second;  // a copy: the builder may register scenes

  // The old scene stays current while it is disposed, so objects made by its OnDisposed land in it
  // (inactive, as it is unloading) and go with it.
  s.active->state_ = Scene::State::Unloading;
  DisposeRoots(*s.active);
  s.active.reset();

  s.active = std::make_unique<Scene>(name);
  Scene& scene = *s.active;
  // A new Scene starts as Loaded, so this has to be set before the builder adds objects.
  scene.state_ = Scene::State::Loading;
  builder(scene);
  scene.state_ = Scene::State::Loaded;
  // Taken after the builder has returned; roots that callbacks add during the loop below are not
  // visited by it.
  std::vector<Handle<GameObject>> roots;
  for (GameObject* root : scene.Roots())
    roots.push_back(root->GetHandle());
  for (const auto& h : roots) {
    if (GameObject* root = h.Get()) Lifecycle::Reconcile(*root);
  }
}

Scene& SceneManager::ActiveScene() {
  return *S().active;
}
Scene& SceneManager::KeptScene() {
  return *S().kept;
}

std::vector<GameObject*> SceneManager::AllRoots() {
  std::vector<GameObject*> out = S().active->Roots();
  for (GameObject* root : S().kept->Roots())
    out.push_back(root);
  return out;
}

void SceneManager::Reset() {
  SceneState& s = S();
  // Both are marked before either is disposed, so a callback that creates objects in the other
  // scene finds it unloading too.
  s.active->state_ = Scene::State::Unloading;
  s.kept->state_ = Scene::State::Unloading;
  DisposeRoots(*s.active);
  DisposeRoots(*s.kept);
  s.active.reset();
  s.kept.reset();
  Lifecycle::ClearDestroyQueue();
  s.active = std::make_unique<Scene>("");
  s.kept = std::make_unique<Scene>(kKeptSceneName);
  s.builders.clear();
  // Cleared after the callbacks have run, which also drops a load they requested.
  s.pending.reset();
}

}  // namespace engine
