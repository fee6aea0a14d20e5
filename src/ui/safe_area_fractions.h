#pragma once
// The screen's safe area as fractions of the screen (x, y from the bottom-left, width, height),
// shared by the safe-area fitters; the whole screen when it has no size.

#include "engine/core/math.h"

engine::Rect SafeAreaFractions();
