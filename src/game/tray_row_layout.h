#pragma once
// The pieces tray's row as plain numbers: where its slots sit, how wide n slots make it, and
// where a piece dropped over it goes in.

#include <span>

namespace Veltrane::TesselonEngine::Gameplay {

struct TrayRowGeometry {
  float pieceSize = 0.0f;
  float pieceGap = 0.0f;
  float leftPadding = 0.0f;

  // The centre x of slot k (from 0), in the row's units.
  float SlotCentreX(int slot) const {
    return leftPadding + pieceSize / 2.0f + static_cast<float>(slot) * (pieceSize + pieceGap);
  }
  // W(n) = 2 * leftPadding + n * pieceSize + (n - 1) * pieceGap.
  float ContentWidth(int slots) const {
    return 2.0f * leftPadding + static_cast<float>(slots) * pieceSize +
           static_cast<float>(slots - 1) * pieceGap;
  }
};

// One child of the row, in sibling order, with its centre x.
struct TrayRowChild {
  enum class Kind {
    Other,           // a resting piece, or another gesture's placeholder
    OwnPlaceholder,  // the place the dropped piece left (takes no slot)
    Dropped,         // the dropped piece itself, when it is still under the row
  };
  float x = 0.0f;
  Kind kind = Kind::Other;
};

struct TrayInsertion {
  int siblingIndex = 0;  // where the piece goes among the row's children
  int slot = 0;          // the slot it takes: its own placeholder before it takes none
};

// The piece goes before the first child (other than itself and its placeholder) whose centre
// lies right of `dropX`; after every child when none does.
TrayInsertion TrayInsertionPoint(std::span<const TrayRowChild> children, float dropX);

}  // namespace Veltrane::TesselonEngine::Gameplay
