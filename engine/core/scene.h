#pragma once
// Scenes. A Scene owns its root objects. SceneManager holds the current scene, the scene of the
// objects kept across loads (DontDestroyOnLoad), and the registered scene builders.
//
// LoadScene(name) takes effect at the end of the frame (the frame loop's Destroy phase, after the
// deferred destroys): the current scene's objects are disposed (OnDeactivated, then OnDisposed)
// and freed, then the new scene is built. While its builder runs the scene is loading: objects
// created in it are inactive in the hierarchy, so nothing gets OnCreated until the builder has
// returned and every object is configured; then all of them get OnCreated/OnActivated in hierarchy
// order, and OnStarted in the next frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  // False while the builder runs and while the scene is being unloaded.
  bool IsLoaded() const { return state_ == State::Loaded; }
  int RootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* GetRoot(int index) const;
  std::vector<GameObject*> Roots() const;
  // Takes a detached object as the last root.
  GameObject* AddRoot(std::unique_ptr<GameObject> object);

 private:
  friend class GameObject;
  friend class SceneManager;
  enum class State { Loading, Loaded, Unloading };

  std::string name_;
  State state_ = State::Loaded;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  static void RegisterScene(std::string name, SceneBuilder builder);
  static bool HasScene(std::string_view name);
  // Replaces the current scene at the end of the frame. An unknown name is logged and ignored; a
  // second request in the same frame replaces the first.
  static void LoadScene(std::string_view name);
  static bool IsLoadPending();
  // Carries out a pending load now. The frame loop calls it in the Destroy phase; an app may call
  // it once before its first frame.
  static void ProcessPendingLoad();

  static Scene& ActiveScene();
  static Scene& KeptScene();
  // Roots of the current scene, then the kept roots.
  static std::vector<GameObject*> AllRoots();

  static GameObject* CreateObject(std::string name, GameObject* parent = nullptr) {
    return GameObject::Create(std::move(name), parent);
  }

  // Components of type T over every live object (current scene, then the kept objects), in
  // hierarchy order; inactive objects only with includeInactive.
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* root : AllRoots()) {
      if (root->IsDestroyed()) continue;
      for (T* t : root->GetComponentsInChildren<T>(includeInactive))
        out.push_back(t);
    }
    return out;
  }
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* root : AllRoots()) {
      if (root->IsDestroyed()) continue;
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  // For tests: disposes every object (with callbacks), forgets the registered scenes and any
  // pending load, and starts again from an empty, loaded scene.
  static void Reset();
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return SceneManager::FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return SceneManager::FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
