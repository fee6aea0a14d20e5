#pragma once
// FitUtils: the device class. A screen of at least 7 inches diagonal is a tablet, whose picture
// lists hold 3 cells a row; everything else (and a screen reporting no density) holds 2.

class FitUtils {
 public:
  static inline int picCount = 2;

  static bool IsTablet();
  static void ChackPhoneType();
};
