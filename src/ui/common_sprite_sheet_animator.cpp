/*
 * Turns elapsed time into a cell index and the index into a uv rectangle. OnCreated settles the
 * frame count and size and shows cell 0, OnActivated decides whether to play, and OnFrame advances
 * _index and passes it to SetFrame. Without a texture nothing is drawn or advanced.
 */
#include "ui/common_sprite_sheet_animator.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

bool UIGridSpriteSheetAnimator::HasTexture() const {
  engine::RawImage* img = _img.Get();
  return img != nullptr && img->GetTexture().Get() != nullptr;
}

void UIGridSpriteSheetAnimator::OnCreated() {
  if (engine::RawImage* img = GetComponent<engine::RawImage>()) {
    _img = img->HandleOf<engine::RawImage>();
  }
  // A count of zero or less means the whole grid, 8 x 7 = 56 by default.
  if (frames <= 0) frames = std::max(columns * rows, 1);
  if (setNativeCellSize && HasTexture()) {
    engine::Texture* texture = _img->GetTexture().Get();
    if (auto* rect = GetRectTransform()) {
      rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                      static_cast<float>(texture->Width()) / Columns());
      rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                      static_cast<float>(texture->Height()) / Rows());
    }
  }
  SetFrame(0);
}

void UIGridSpriteSheetAnimator::OnActivated() {
  _playing = playOnEnable && HasTexture();
}

// Shows a cell without touching _index, so running playback goes on from its own position.
void UIGridSpriteSheetAnimator::SetFrame(int frame) {
  if (!HasTexture()) return;
  frame = std::clamp(frame, 0, std::max(frames, 1) - 1);
  const int cols = Columns();
  const int rowCount = Rows();
  const int column = frame % cols;
  int row = frame / cols;
  // Uv rows count from the bottom, so the row is flipped. In an 8 x 7 grid frame 10 is column 2,
  // row 1, which becomes row 5.
  if (originTopLeft) row = rowCount - 1 - row;
  const float w = 1.0f / static_cast<float>(cols);
  const float h = 1.0f / static_cast<float>(rowCount);
  _img->SetUvRect({column * w + 0.001f, row * h + 0.001f, w - 0.002f, h - 0.002f});
}

void UIGridSpriteSheetAnimator::OnFrame() {
  if (!_playing || !HasTexture() || frames <= 0) return;
  _timer += useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
  const float frameTime = 1.0f / std::max(fps, 1.0f);
  // Catches up after a slow frame: at 40 fps a step is 0.025 s, so 0.06 s advances two cells and
  // leaves 0.01 s for the next frame.
  while (_timer >= frameTime) {
    _timer -= frameTime;
    ++_index;
    if (_index >= frames) {
      if (loop) {
        _index = 0;
      } else {
        _index = frames - 1;
        _playing = false;
        SetFrame(_index);
        break;
      }
    }
    SetFrame(_index);
  }
}
