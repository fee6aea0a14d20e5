#include "engine/ui/canvas_renderer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/command_list.h"
#include "engine/render/render_device.h"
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

class CanvasRenderer {
 public:
  void RenderAll() {
    ++frame_;
    batcher_.Begin();
    for (Canvas* canvas : SortingCanvases())
      DrawCanvas(*canvas);
    CommandList list;
    list.SetViewMatrix(Matrix4x4::Identity());
    list.SetOrtho(0, static_cast<float>(Screen::Width()), 0, static_cast<float>(Screen::Height()),
                  -1000.0f, 1000.0f);
    const size_t before = list.Size();
    batcher_.Record(list);
    drawCalls_ = static_cast<int>(list.Size() - before);
    list.Execute();
    Prune();
  }

  int DrawCalls() const { return drawCalls_; }
  const UiBatcher& Batches() const { return batcher_; }

 private:
  struct CachedMesh {
    uint64_t version = 0;
    uint64_t frame = 0;
    UiMeshBuilder mesh;
  };

  static std::vector<Canvas*> SortingCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : SceneManager::FindObjectsOfType<Canvas>()) {
      if (!c->IsActiveAndEnabled() || c->SortingCanvas() != c) continue;
      if (!IsShown(*c)) continue;
      out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return out;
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

  static float OwnAlpha(const GameObject& o, float parentAlpha) {
    float alpha = parentAlpha;
    float own = 1.0f;
    bool ignoreParents = false;
    for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
      if (!g->IsEnabled()) continue;
      own *= g->Alpha();
      ignoreParents = ignoreParents || g->IgnoreParentGroups();
    }
    return ignoreParents ? own : alpha * own;
  }

  void DrawCanvas(Canvas& canvas) {
    GameObject& root = *canvas.GetGameObject();
    Inherited in = FromAncestors(root);
    Walk(root, in, true);
  }

  void Walk(GameObject& o, const Inherited& parent, bool isRoot) {
    if (!isRoot) {
      if (o.IsDestroyed() || !o.ActiveSelf()) return;
      // A nested canvas that is off hides its subtree; one that sorts alone is
      // drawn in its turn.
      for (Canvas* c : o.GetComponents<Canvas>())
        if (!c->IsEnabled() || c->OverrideSorting()) return;
    }
    Inherited here;
    here.world = isRoot ? parent.world : parent.world * o.GetTransform()->LocalMatrix();
    here.alpha = OwnAlpha(o, parent.alpha);
    here.clip = parent.clip;

    for (Graphic* g : o.GetComponents<Graphic>()) {
      if (!g->IsEnabled() || !(here.alpha > 0)) continue;
      if (here.clip && (here.clip->width <= 0 || here.clip->height <= 0)) continue;
      const UiMeshBuilder& mesh = MeshOf(*g);
      batcher_.Add(mesh, here.world, here.alpha, here.clip, g->GetMaterial(), g->MainTexture());
    }
    // A mask clips what is below it, not its own graphic.
    for (RectMask* mask : o.GetComponents<RectMask>())
      if (mask->IsEnabled()) here.clip = Narrow(here.clip, mask->ScreenClipRect());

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
  std::unordered_map<uint64_t, CachedMesh> cache_;
  uint64_t frame_ = 0;
  int drawCalls_ = 0;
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

const UiBatcher* UiRender::LastBatches() {
  return Renderer() ? &Renderer()->Batches() : nullptr;
}

void UiRender::Reset() {
  Renderer().reset();
}

}  // namespace engine
