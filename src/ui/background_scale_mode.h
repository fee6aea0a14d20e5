#pragma once
// How BackgroundImageController fills its parent: cover (no gaps) or contain (all visible).

enum class ScaleMode {
  Cover = 0,
  Contain = 1,
};
