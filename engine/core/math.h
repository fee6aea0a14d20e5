/*
 * Supplies the vectors, rotations, colors, rectangles and matrices that other code passes by
 * value, plus scalar helpers in mathf. The types own nothing and hold plain numbers, so copies are
 * independent. Their defaults are usable values: zero vectors, the identity rotation and matrix,
 * opaque black. Short operations are inline here, while the longer quaternion and matrix work is
 * in math.cpp. Interpolation differs by place: the Lerp of a vector or color follows t beyond
 * 0..1, while mathf::Lerp clamps it.
 */
#pragma once
// Small value types for 2D/3D math. Floats throughout, as the game's geometry is authored in
// single precision and saves store float32.

#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;
// The shortest length Normalized still accepts. It is compared with the length itself, not with
// its square.
constexpr float kEpsilon = 1e-5f;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares floats exactly, so results of different calculations may differ in the last bit;
  // mathf::Approximately allows for that on single values.
  constexpr bool operator==(const Vector2&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing lengths; the limit must then be squared too, such as
  // 25 for a length of 5.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // A zero (or nearly zero) vector normalises to zero, never to NaN.
  Vector2 Normalized() const {
    float m = Magnitude();
    return m > kEpsilon ? Vector2{x / m, y / m} : Vector2{};
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }
  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector2Int {
  int x = 0;
  int y = 0;
  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
  constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
  constexpr bool operator==(const Vector2Int&) const = default;
  // Explicit because a float holds whole numbers exactly only up to 16777216; larger coordinates
  // may be rounded.
  constexpr explicit operator Vector2() const {
    return {static_cast<float>(x), static_cast<float>(y)};
  }
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // The lift to z = 0 loses nothing and may be implicit; the way back drops z and has to be asked
  // for.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like a 2D lift
  constexpr explicit operator Vector2() const { return {x, y}; }
  constexpr Vector2 XY() const { return {x, y}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vector3&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // Follows the Vector2 rule: a length of kEpsilon or less gives the zero vector, so callers need
  // no check for NaN.
  Vector3 Normalized() const {
    float m = Magnitude();
    return m > kEpsilon ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the operands matters: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping them
  // gives (0, 0, -1).
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;
  constexpr bool operator==(const Vector4&) const = default;
};

// Unit quaternion. Euler angles are in degrees and applied z, then x, then y (the usual order of
// scene editors), so a pure z rotation round-trips exactly through EulerAngles().
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  // Makes a default quaternion the identity; with all four parts zero it would be no rotation at
  // all.
  float w = 1.0f;

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
  static Quaternion AngleAxis(float deg, Vector3 axis);
  Vector3 EulerAngles() const;
  // Flipping the vector part inverts unit quaternions only; any other length would also need a
  // division by the squared length.
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;
  // Compares the parts, not the rotation: q and its negation turn a vector the same way but are
  // unequal.
  constexpr bool operator==(const Quaternion&) const = default;
};

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
  constexpr bool operator==(const Color&) const = default;
  // Tints channel by channel, alpha included. White leaves the other color unchanged, and results
  // above 1 are not cut off.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  // Has zero alpha, unlike a default Color, which is opaque black.
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
  }
};

struct Color32 {
  // Opaque by default, with 255 as the full value of a channel.
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Color32&) const = default;
};

// Axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  // Takes corners where the constructor takes a size: MinMax(2, 3, 10, 8) has width 8 and height
  // 5. Swapped corners give a negative size, and such a rectangle contains no point.
  static constexpr Rect MinMax(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 position() const { return {x, y}; }
  // The minimum edges are inside and the maximum edges outside, so a point at x = 10 on the border
  // of 0..10 and 10..20 belongs to the second rectangle alone.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  // Strict comparisons: rectangles that merely share an edge do not overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Column-major 4x4 matrix (m[column][row]), as GL expects it.
struct Matrix4x4 {
  // Starts as the identity, so Ortho can write just the entries that differ and Inverse can return
  // an untouched matrix.
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4x4 Identity() { return {}; }
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearZ,
                         float farZ);
  // (a * b) applies b first, so a parent's matrix goes on the left of its child's.
  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4x4 Inverse() const;
  // Sixteen floats, one column after another; valid as long as the matrix itself lives.
  const float* Data() const { return &m[0][0]; }
};

namespace mathf {
// NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The share of the way from a to b, also when a is the larger: InverseLerp(10, 0, 2.5) is 0.75.
// Equal ends give 0 instead of a division by zero.
inline float InverseLerp(float a, float b, float v) {
  return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
inline bool Approximately(float a, float b) {
  // The tolerance grows with the larger value: near 1000 it is about 0.001. Against 0 the test is
  // close to exact, so 0 and 1e-6 differ. The fixed lower bound lets 0 match 0, since the
  // comparison is strict.
  float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(1e-6f * scale, 1.1754944e-38f * 8.0f);
}
int FloorToInt(float v);
int RoundToInt(float v);
int CeilToInt(float v);
}  // namespace mathf

}  // namespace engine
