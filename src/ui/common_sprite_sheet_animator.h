#pragma once
// UIGridSpriteSheetAnimator: plays a grid sprite sheet (columns x rows cells, read from the top
// row down when originTopLeft) on a raw image by moving its uv rect, `fps` frames a second.
// Each cell is inset by 0.001 on every side so that bilinear sampling never bleeds a neighbour.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/raw_image.h"

class UIGridSpriteSheetAnimator : public engine::Component {
 public:
  // Editor values.
  int columns = 8;
  int rows = 7;
  int frames = 56;
  float fps = 40.0f;
  bool loop = true;
  bool playOnEnable = true;
  bool useUnscaledTime = true;
  bool originTopLeft = true;
  bool setNativeCellSize = true;

  void SetFrame(int frame);
  void Play() { _playing = true; }
  void Stop() { _playing = false; }
  bool IsPlaying() const { return _playing; }
  int CurrentIndex() const { return _index; }

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnCreated() override;
  void OnActivated() override;
  void OnFrame() override;

 private:
  bool HasTexture() const;
  // A grid of at least one cell each way, so a bad editor value cannot divide by zero.
  int Columns() const { return columns > 0 ? columns : 1; }
  int Rows() const { return rows > 0 ? rows : 1; }

  engine::Handle<engine::RawImage> _img;
  int _index = 0;
  float _timer = 0.0f;
  bool _playing = true;
};
