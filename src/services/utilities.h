#pragma once
// Utilities: the shared static toolbox. The screens use only the staggered-delay calculation of
// the picture grids; the rest are general helpers.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Graphic;
class GridLayoutGroup;
class RectTransform;
class Texture;
class Transform;
}  // namespace engine

namespace Qalt {

class Utilities {
 public:
  // (load delay, show delay) in milliseconds for the cell at (rowIndex, columnIndex) of a grid with
  // itemCountPerRow cells per row: later cells wait longer, cached pictures a tenth as long. Never
  // 0, so a cell given these always fades its picture in.
  static std::pair<float, float> CalculateDelay(bool isCacheTexture, int itemCountPerRow,
                                                int rowIndex, int columnIndex);
  // 0 when cached, else columnIndex x 50.
  static float CalculateDelay(bool isCacheTexture, int columnIndex);

  // Milliseconds since 1970-01-01 00:00 UTC.
  static double SystemTimeInMilliseconds();
  // Screen size against the 1080 x 1920 reference.
  static float XScale();
  static float YScale();
  // The main camera's visible world size: height 2 x its orthographic size, width that x the
  // screen's aspect. Without a camera the world is the screen in pixels.
  static float WorldWidth();
  static float WorldHeight();
  static float EaseIn(float t) { return t * t * t; }
  static float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t); }

  // The first touch's position, or (0, 0) without touches.
  static engine::Vector2 MousePosition();
  // Primary button pressed this frame or first touch began.
  static bool MouseDown();
  // Primary button released this frame or first touch ended.
  static bool MouseUp();
  // Button not held and no touch.
  static bool MouseNone();

  // Lower-cases A to Z only.
  static char CharToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
  // The largest common divisor from min(a, b) down to 2, else 1.
  static int GCD(int a, int b);

  // The nearest canvas on the object or its ancestors, or null.
  static engine::Canvas* GetCanvas(const engine::Transform* transform);
  // That canvas's camera; null for a screen-overlay canvas (and without a canvas).
  static engine::Camera* GetCanvasCamera(const engine::Transform* canvasChild);

  // Calls a method of the host activity. The desktop has none: it logs so and answers nothing
  // (the typed form a default value).
  static void CallExternalAndroid(std::string_view methodname,
                                  const std::vector<std::string>& args = {});
  template <class T>
  static T CallExternalAndroid(std::string_view methodname,
                               const std::vector<std::string>& args = {}) {
    CallExternalAndroid(methodname, args);
    return T{};
  }

  // The object's render layer, and every descendant's with applyToChildren.
  static void SetLayer(engine::GameObject* gameObject, int layer, bool applyToChildren);

  // JSON-like text of a value: objects with quoted keys, arrays, strings in quotes as they are
  // (no inner escaping), booleans as true/false, anything else as its text. With addQuoteEscapes
  // every quote is written as \".
  static std::string ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes);

  // Lines split at line feeds, then each line at the delimiter (no quoting rules).
  static std::vector<std::vector<std::string>> ParseCSVFile(std::string_view fileContents,
                                                            char delimiter);

  // Destroys every child, last first.
  static void DestroyAllChildren(engine::GameObject* parent);

  // The first file of the folder whose name without extension is fileName, else the same search
  // in each sub-folder in turn. Symbolic links to folders are not followed.
  static std::optional<std::filesystem::path> FindFile(std::string_view fileName,
                                                       const std::filesystem::path& directory);
  // Every file matching the pattern ("*" and "?" wildcards) in the folder and its sub-folders,
  // breadth first; empty when the folder is missing.
  static std::vector<std::filesystem::path> GetFilesRecursively(const std::filesystem::path& path,
                                                                std::string_view searchPatter);

  // MD5 of the text's ASCII bytes (each non-ASCII character counts as '?'), 32 lower-case digits.
  static std::string CalculateMD5Hash(std::string_view input);

  // Counter-clockwise rotation.
  static engine::Vector2 Rotate(engine::Vector2 v, float degrees);

  // A texture of one colour with point filtering.
  static engine::Handle<engine::Texture> CreateTexture(int width, int height,
                                                       engine::Color32 color);

  // The anchored position that would put `to`'s rect centre on `from`'s rect centre.
  static engine::Vector2 SwitchToRectTransform(const engine::RectTransform* from,
                                               const engine::RectTransform* to);

  // Replaces the graphic's alpha, keeping its colour.
  static void SetAlpha(engine::Graphic* graphic, float alpha);

  // "mm:ss" of whole minutes and remaining whole seconds (75.9 gives "01:15").
  static std::string FormatTimer(float elapsedTime);

  // Each UTF-16 unit exclusive-or the key; applying it twice gives the text back. Not encryption:
  // anything worth protecting needs a real cipher.
  static std::u16string EncryptDecrypt(std::u16string_view inText, int key);

  // Square cells filling the constrained axis (the width with a fixed column count, else the
  // height).
  static void SetGridCellSize(engine::GridLayoutGroup* gridLayoutGroup);

  // Equal as multisets. Matched items are removed from both lists.
  template <class T>
  static bool CompareLists(std::vector<T>& list1, std::vector<T>& list2) {
    if (list1.size() != list2.size()) return false;
    for (size_t i = list1.size(); i-- > 0;) {
      auto match = std::find(list2.begin(), list2.end(), list1[i]);
      if (match == list2.end()) return false;
      list2.erase(match);
      list1.erase(list1.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return true;
  }

  // Removes in place, from the end, every item for which func answers true.
  template <class T, class Pred>
  static void Filter(std::vector<T>& list, Pred func) {
    for (size_t i = list.size(); i-- > 0;)
      if (func(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }

  template <class T, class Func>
  static auto Map(const std::vector<T>& list, Func func) {
    std::vector<std::invoke_result_t<Func, const T&>> out;
    out.reserve(list.size());
    for (const T& item : list)
      out.push_back(func(item));
    return out;
  }

  // Logs the items' texts joined by ", ".
  template <class T>
  static void PrintList(const std::vector<T>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) text += ", ";
      text += engine::detail::ToFormatArg(list[i]);
    }
    engine::Log::Info(text);
  }

  template <class T>
  static void SwapValue(T& value1, T& value2) {
    std::swap(value1, value2);
  }
};

}  // namespace Qalt
