#include "engine/ui/canvas_renderer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/command_list.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clipping.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_batcher.h"

namespace engine {

namespace {

// What a subtree inherits while the walk descends.
struct Inherited {
  Matrix4x4 world;
  float alpha = 1.0f;
  std::optional<Rect> clip;
};

// What the walk needs to know of a component, found once per component type: a failed
// dynamic_cast per component, per kind, per frame was most of the walk's time.
enum Role : uint8_t { kNone = 0, kGraphic = 1, kCanvas = 2, kMask = 4, kGroup = 8 };

class RoleTable {
 public:
  uint8_t Of(const Component& c) {
    const std::type_info* type = &typeid(c);
    auto [it, added] = roles_.try_emplace(type, kNone);
    if (added) {
      const auto* p = &c;
      it->second = static_cast<uint8_t>((dynamic_cast<const Graphic*>(p) ? kGraphic : 0) |
                                        (dynamic_cast<const Canvas*>(p) ? kCanvas : 0) |
                                        (dynamic_cast<const RectMask*>(p) ? kMask : 0) |
                                        (dynamic_cast<const CanvasGroup*>(p) ? kGroup : 0));
    }
    return it->second;
  }

 private:
  std::unordered_map<const std::type_info*, uint8_t> roles_;
};

// What decides the pixels of a frame besides its batches. A frame whose batches and key match the
// last frame's comes out the same, so a kept copy of it can stand in for drawing it.
struct FrameKey {
  int width = 0;
  int height = 0;
  Vector2Int backBuffer;
  Color clear;
  uint64_t textureWrites = 0;
  uint64_t shaders = 0;
  bool operator==(const FrameKey&) const = default;
};

class CanvasRenderer {
 public:
  void RenderAll() {
    ++frame_;
    batcher_.Begin();
    for (Canvas* canvas : SortingCanvases())
      DrawCanvas(*canvas);
    batcher_.Prepare();
    drawCalls_ = 0;
    for (int i = 0; i < batcher_.BatchCount(); ++i)
      drawCalls_ += batcher_.GetBatch(i).indices.empty() ? 0 : 1;
    DrawOrReuse();
    Prune();
  }

  int DrawCalls() const { return drawCalls_; }
  int Restored() const { return static_cast<int>(restored_); }
  bool Reused() const {
    return restored_ > 0 && restored_ == static_cast<size_t>(batcher_.BatchCount());
  }
  const UiBatcher& Batches() const { return batcher_; }

 private:
  struct CachedMesh {
    uint64_t version = 0;
    uint64_t frame = 0;
    UiMeshBuilder mesh;
  };

  // Only a frame drawn straight onto a freshly cleared back buffer is kept and restored: what
  // else is in the back buffer is not the canvases' to repeat. The copy holds the back buffer
  // after its first keptPrefix_ batches; it stays good while each frame's leading batches match
  // the frame before at least that far.
  void DrawOrReuse() {
    RenderDevice& device = Device();
    Shader::RegisterBuiltins();  // before reading the generation: the first draw would add them
    const bool reusable =
        RenderTexture::Active() == nullptr && device.BackBufferWritesSinceClear() == 0;
    const FrameKey key{Screen::Width(),         Screen::Height(),
                       device.BackBufferSize(), device.BackBufferClearColor(),
                       device.TextureWrites(),  Shader::Generation()};
    const bool sameKey = reusable && lastReusable_ && key == lastKey_;
    // Leading batches that draw what they drew last frame, on the same back buffer.
    const size_t stable = sameKey ? batcher_.StablePrefix() : 0;
    const size_t count = static_cast<size_t>(batcher_.BatchCount());
    if (!sameKey || stable < keptPrefix_) keptPrefix_ = 0;

    size_t from = 0;
    if (keptPrefix_ > 0) {
      if (device.RestoreBackBuffer()) {
        from = keptPrefix_;
      } else {
        keptPrefix_ = 0;
      }
    }
    restored_ = from;
    // The second frame alike up to `stable` is kept that far.
    if (stable > from) {
      Draw(from, stable);
      keptPrefix_ = device.KeepBackBuffer() ? stable : 0;
      from = stable;
    }
    Draw(from, count);
    lastKey_ = key;
    lastReusable_ = reusable;
  }

  void Draw(size_t from, size_t to) {
    if (from >= to) return;
    CommandList list;
    list.SetViewMatrix(Matrix4x4::Identity());
    list.SetOrtho(0, static_cast<float>(Screen::Width()), 0, static_cast<float>(Screen::Height()),
                  -1000.0f, 1000.0f);
    batcher_.Record(list, from, to);
    list.Execute();
  }

  // Canvases that sort alone, in sort order; ties in hierarchy order.
  std::vector<Canvas*> SortingCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::ActiveCanvases()) {
      if (c->IsDestroyed() || c->SortingCanvas() != c) continue;
      if (!IsShown(*c)) continue;
      out.push_back(c);
    }
    if (out.size() > 1) {
      std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
      keyed.reserve(out.size());
      const std::vector<GameObject*> roots = SceneManager::AllRoots();
      for (Canvas* c : out)
        keyed.emplace_back(HierarchyPath(*c->GetGameObject(), roots), c);
      std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->SortOrder() != b.second->SortOrder())
          return a.second->SortOrder() < b.second->SortOrder();
        return a.first < b.first;
      });
      for (size_t i = 0; i < out.size(); ++i)
        out[i] = keyed[i].second;
    }
    return out;
  }

  // The root's place among all roots, then each sibling index down to the object: comparing two
  // paths gives depth-first hierarchy order.
  static std::vector<int> HierarchyPath(const GameObject& object,
                                        const std::vector<GameObject*>& roots) {
    std::vector<int> path;
    const GameObject* o = &object;
    for (; o->Parent() != nullptr; o = o->Parent())
      path.push_back(o->GetSiblingIndex());
    const auto root = std::find(roots.begin(), roots.end(), o);
    path.push_back(static_cast<int>(root - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
  }

  // A canvas that sorts alone still hides with a disabled canvas above it.
  static bool IsShown(const Canvas& canvas) {
    for (GameObject* o = canvas.GetGameObject()->Parent(); o != nullptr; o = o->Parent())
      for (Canvas* above : o->GetComponents<Canvas>())
        if (!above->IsEnabled()) return false;
    return true;
  }

  // Groups and masks above a canvas that sorts alone reach into it as well.
  static Inherited FromAncestors(const GameObject& object) {
    Inherited in;
    in.world = object.GetTransform()->LocalToWorldMatrix();
    in.alpha = object.Parent() != nullptr ? CanvasGroup::EffectiveAlpha(object.Parent()) : 1.0f;
    for (GameObject* o = object.Parent(); o != nullptr; o = o->Parent())
      for (RectMask* mask : o->GetComponents<RectMask>())
        if (mask->IsEnabled()) in.clip = Narrow(in.clip, mask->ScreenClipRect());
    return in;
  }

  static std::optional<Rect> Narrow(const std::optional<Rect>& clip, const Rect& r) {
    return clip ? IntersectRects(*clip, r) : r;
  }

  void DrawCanvas(Canvas& canvas) {
    GameObject& root = *canvas.GetGameObject();
    Inherited in = FromAncestors(root);
    Walk(root, in, true);
  }

  // A component the walk may use: not marked for destruction (the walk checked its object).
  static bool Live(const Component& c) { return !c.IsDestroyedSelf(); }

  void Walk(GameObject& o, const Inherited& parent, bool isRoot) {
    // The walk came down from a live parent (or checked the root's chain), so the object's own mark
    // is enough.
    if (isRoot ? o.IsDestroyed() : (!o.ActiveSelf() || o.IsDestroyedSelf())) return;
    // One pass over the components for their roles; objects with none of the four roles (most of
    // them) cost one look-up per component.
    uint8_t all = 0;
    const int count = o.ComponentCount();
    constexpr int kKnown = 16;
    uint8_t roles[kKnown];
    for (int i = 0; i < count; ++i) {
      const uint8_t role = roles_.Of(*o.GetComponentAt(i));
      if (i < kKnown) roles[i] = role;
      all |= role;
    }
    auto roleAt = [&](int i) { return i < kKnown ? roles[i] : roles_.Of(*o.GetComponentAt(i)); };
    float own = 1.0f;
    bool ignoreParents = false;
    if ((all & (kCanvas | kGroup)) != 0) {
      for (int i = 0; i < count; ++i) {
        const uint8_t role = roleAt(i);
        if ((role & (kCanvas | kGroup)) == 0) continue;
        Component& c = *o.GetComponentAt(i);
        if (!Live(c)) continue;
        // A nested canvas that is off hides its subtree; one that sorts alone is drawn in its
        // turn.
        if (!isRoot && (role & kCanvas) != 0) {
          const auto& canvas = static_cast<const Canvas&>(c);
          if (!canvas.IsEnabled() || canvas.OverrideSorting()) return;
        }
        if ((role & kGroup) != 0 && c.IsEnabled()) {
          const auto& group = static_cast<const CanvasGroup&>(c);
          own *= group.Alpha();
          ignoreParents = ignoreParents || group.IgnoreParentGroups();
        }
      }
    }
    Inherited here;
    here.world = isRoot ? parent.world : parent.world * o.GetTransform()->LocalMatrix();
    here.alpha = ignoreParents ? own : parent.alpha * own;
    here.clip = parent.clip;

    if ((all & (kGraphic | kMask)) != 0) {
      for (int i = 0; i < count; ++i) {
        if ((roleAt(i) & kGraphic) == 0) continue;
        auto& g = static_cast<Graphic&>(*o.GetComponentAt(i));
        if (!Live(g) || !g.IsEnabled() || !(here.alpha > 0)) continue;
        if (here.clip && (here.clip->width <= 0 || here.clip->height <= 0)) continue;
        const UiMeshBuilder& mesh = MeshOf(g);
        batcher_.Add(mesh, here.world, here.alpha, here.clip, g.GetMaterial(), g.MainTexture());
      }
      // A mask clips what is below it, not its own graphic.
      for (int i = 0; i < count; ++i) {
        if ((roleAt(i) & kMask) == 0) continue;
        auto& mask = static_cast<RectMask&>(*o.GetComponentAt(i));
        if (Live(mask) && mask.IsEnabled()) here.clip = Narrow(here.clip, mask.ScreenClipRect());
      }
    }

    for (int i = 0; i < o.ChildCount(); ++i)
      Walk(*o.GetChild(i), here, false);
  }

  const UiMeshBuilder& MeshOf(Graphic& g) {
    CachedMesh& entry = cache_[Key(g)];
    if (entry.frame == 0 || entry.version != g.Version() || g.VerticesDirty()) {
      g.BuildMesh(entry.mesh);
      entry.version = g.Version();
      g.ClearVerticesDirty();
      g.ClearMaterialDirty();
    }
    entry.frame = frame_;
    return entry.mesh;
  }

  static uint64_t Key(const Component& c) { return ResourceKey(c.Id()); }

  // Graphics not drawn this frame give back their cached mesh.
  void Prune() {
    for (auto it = cache_.begin(); it != cache_.end();) {
      if (it->second.frame != frame_) {
        it = cache_.erase(it);
      } else {
        ++it;
      }
    }
  }

  UiBatcher batcher_;
  RoleTable roles_;
  std::unordered_map<uint64_t, CachedMesh> cache_;
  uint64_t frame_ = 0;
  int drawCalls_ = 0;
  FrameKey lastKey_;
  bool lastReusable_ = false;
  size_t keptPrefix_ = 0;
  size_t restored_ = 0;
};

std::unique_ptr<CanvasRenderer>& Renderer() {
  // Our meshes free their device copy when destroyed, so the device must
  // outlive this static: touching it first makes it so (statics die in reverse
  // order of construction).
  static std::unique_ptr<CanvasRenderer> renderer = (Device(), nullptr);
  return renderer;
}

CanvasRenderer& EnsureRenderer() {
  auto& r = Renderer();
  if (!r) r = std::make_unique<CanvasRenderer>();
  return *r;
}

FrameHookId& HookId() {
  static FrameHookId id = 0;
  return id;
}

}  // namespace

FrameHookId UiRender::Install() {
  Uninstall();
  HookId() = FrameLoop::AddHook(FramePhase::Render, [] { RenderAll(); });
  return HookId();
}

void UiRender::Uninstall() {
  if (HookId() != 0) FrameLoop::RemoveHook(HookId());
  HookId() = 0;
}

void UiRender::RenderAll() {
  EnsureRenderer().RenderAll();
}

int UiRender::LastDrawCallCount() {
  return Renderer() ? Renderer()->DrawCalls() : 0;
}

bool UiRender::LastFrameReused() {
  return Renderer() && Renderer()->Reused();
}

int UiRender::LastRestoredBatchCount() {
  return Renderer() ? Renderer()->Restored() : 0;
}

const UiBatcher* UiRender::LastBatches() {
  return Renderer() ? &Renderer()->Batches() : nullptr;
}

void UiRender::Reset() {
  Renderer().reset();
}

}  // namespace engine
