#pragma once
// How AdvancedBackgroundController sizes its picture against the screen.

enum class FitMode {
  KeepAspectCrop = 0,  // the smaller ratio: the whole picture stays visible
  KeepAspectFit = 1,   // the larger ratio: the picture covers the screen
  Stretch = 2,         // aims at the screen size; the aspect is still kept, so it covers
  Center = 3,          // the design size as it is
};

// The enum's own name, as the debug lines print it ("" for a value outside the enum).
const char* FitModeName(FitMode mode);
