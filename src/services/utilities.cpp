#include "services/utilities.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <system_error>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/cpu_image.h"
#include "engine/render/texture.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace Qalt {

std::pair<float, float> Utilities::CalculateDelay(bool isCacheTexture, int itemCountPerRow,
                                                  int rowIndex, int columnIndex) {
  float load =
      static_cast<float>(rowIndex * 50 + 100 + (columnIndex + itemCountPerRow * rowIndex) * 30);
  if (isCacheTexture) load /= 10.0f;
  const float show = load + (isCacheTexture ? 5.0f : 50.0f);
  return {load, show};
}

float Utilities::CalculateDelay(bool isCacheTexture, int columnIndex) {
  return isCacheTexture ? 0.0f : static_cast<float>(columnIndex * 50);
}

double Utilities::SystemTimeInMilliseconds() {
  using namespace std::chrono;
  return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

float Utilities::XScale() {
  return static_cast<float>(engine::Screen::Width()) / 1080.0f;
}

float Utilities::YScale() {
  return static_cast<float>(engine::Screen::Height()) / 1920.0f;
}

float Utilities::WorldWidth() {
  if (const engine::Camera* camera = engine::Camera::Main()) return camera->WorldWidth();
  return static_cast<float>(engine::Screen::Width());
}

float Utilities::WorldHeight() {
  if (const engine::Camera* camera = engine::Camera::Main()) return camera->WorldHeight();
  return static_cast<float>(engine::Screen::Height());
}

engine::Vector2 Utilities::MousePosition() {
  if (engine::Input::TouchCount() > 0) return engine::Input::GetTouch(0).position;
  return {0.0f, 0.0f};
}

bool Utilities::MouseDown() {
  if (engine::Input::GetMouseButtonDown(0)) return true;
  return engine::Input::TouchCount() > 0 &&
         engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

bool Utilities::MouseUp() {
  if (engine::Input::GetMouseButtonUp(0)) return true;
  return engine::Input::TouchCount() > 0 &&
         engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

bool Utilities::MouseNone() {
  return !engine::Input::GetMouseButton(0) && engine::Input::TouchCount() == 0;
}

int Utilities::GCD(int a, int b) {
  for (int i = std::min(a, b); i >= 2; --i)
    if (a % i == 0 && b % i == 0) return i;
  return 1;
}

engine::Canvas* Utilities::GetCanvas(const engine::Transform* transform) {
  for (const engine::Transform* t = transform; t != nullptr; t = t->Parent()) {
    if (auto* canvas = t->GetComponent<engine::Canvas>()) return canvas;
  }
  return nullptr;
}

engine::Camera* Utilities::GetCanvasCamera(const engine::Transform* canvasChild) {
  engine::Canvas* canvas = GetCanvas(canvasChild);
  if (canvas == nullptr ||
      canvas->GetRenderMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay) {
    return nullptr;
  }
  return canvas->WorldCamera();
}

void Utilities::CallExternalAndroid(std::string_view methodname,
                                    const std::vector<std::string>& args) {
  engine::Log::Warning("CallExternalAndroid {0} ({1} arguments): no host activity on this platform",
                       methodname, args.size());
}

void Utilities::SetLayer(engine::GameObject* gameObject, int layer, bool applyToChildren) {
  if (gameObject == nullptr) return;
  gameObject->SetLayer(layer);
  if (!applyToChildren) return;
  for (int i = 0; i < gameObject->ChildCount(); ++i)
    SetLayer(gameObject->GetChild(i), layer, true);
}

namespace {

void AppendQuote(std::string& out, bool addQuoteEscapes) {
  out += addQuoteEscapes ? "\\\"" : "\"";
}

void AppendJsonLike(std::string& out, const nlohmann::ordered_json& data, bool addQuoteEscapes) {
  if (data.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : data.items()) {
      if (!first) out += ',';
      first = false;
      AppendQuote(out, addQuoteEscapes);
      out += key;
      AppendQuote(out, addQuoteEscapes);
      out += ':';
      AppendJsonLike(out, value, addQuoteEscapes);
    }
    out += '}';
  } else if (data.is_array()) {
    out += '[';
    for (size_t i = 0; i < data.size(); ++i) {
      if (i > 0) out += ',';
      AppendJsonLike(out, data[i], addQuoteEscapes);
    }
    out += ']';
  } else if (data.is_string()) {
    AppendQuote(out, addQuoteEscapes);
    out += data.get_ref<const std::string&>();
    AppendQuote(out, addQuoteEscapes);
  } else if (data.is_boolean()) {
    out += data.get<bool>() ? "true" : "false";
  } else {
    out += data.dump();  // numbers; null reads "null"
  }
}

bool WildcardMatch(std::string_view name, std::string_view pattern) {
  size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  return p == pattern.size();
}

// Entries of a folder sorted by name, so results do not depend on the file system's order.
std::vector<std::filesystem::directory_entry> SortedEntries(const std::filesystem::path& folder) {
  std::vector<std::filesystem::directory_entry> entries;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error))
    entries.push_back(*it);
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  return entries;
}

bool IsRealFolder(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  return entry.is_directory(error) && !entry.is_symlink(error);
}

bool IsFile(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  return entry.is_regular_file(error);
}

// MD5 as RFC 1321 describes it.
class Md5 {
 public:
  std::string Digest(const std::string& message) {
    std::string data = message;
    const uint64_t bitLength = static_cast<uint64_t>(message.size()) * 8u;
    data += static_cast<char>(0x80);
    while (data.size() % 64 != 56)
      data += '\0';
    for (int i = 0; i < 8; ++i)
      data += static_cast<char>((bitLength >> (8 * i)) & 0xffu);
    for (size_t block = 0; block < data.size(); block += 64)
      Process(data.data() + block);
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (uint32_t word : state_)
      for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<uint8_t>(word >> (8 * i));
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
      }
    return out;
  }

 private:
  static uint32_t Rotl(uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }

  void Process(const char* block) {
    static constexpr std::array<int, 64> kShift = {
        7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
        14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
        4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};
    static const std::array<uint32_t, 64> kSine = [] {
      std::array<uint32_t, 64> k{};
      for (int i = 0; i < 64; ++i)
        k[i] = static_cast<uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
      return k;
    }();
    std::array<uint32_t, 16> m{};
    for (int i = 0; i < 16; ++i)
      for (int b = 0; b < 4; ++b)
        m[i] |= static_cast<uint32_t>(static_cast<uint8_t>(block[i * 4 + b])) << (8 * b);
    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int i = 0; i < 64; ++i) {
      uint32_t f;
      int g;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      const uint32_t next = b + Rotl(a + f + kSine[i] + m[g], kShift[i]);
      a = d;
      d = c;
      c = b;
      b = next;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
  }

  std::array<uint32_t, 4> state_ = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
};

}  // namespace

std::string Utilities::ConvertToJsonString(const nlohmann::ordered_json& data,
                                           bool addQuoteEscapes) {
  std::string out;
  AppendJsonLike(out, data, addQuoteEscapes);
  return out;
}

std::vector<std::vector<std::string>> Utilities::ParseCSVFile(std::string_view fileContents,
                                                              char delimiter) {
  std::vector<std::vector<std::string>> rows;
  auto split = [](std::string_view text, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || text[i] == at) {
        parts.emplace_back(text.substr(start, i - start));
        start = i + 1;
      }
    }
    return parts;
  };
  for (const std::string& line : split(fileContents, '\n'))
    rows.push_back(split(line, delimiter));
  return rows;
}

void Utilities::DestroyAllChildren(engine::GameObject* parent) {
  if (parent == nullptr) return;
  for (int i = parent->ChildCount() - 1; i >= 0; --i)
    engine::Destroy(parent->GetChild(i));
}

std::optional<std::filesystem::path> Utilities::FindFile(std::string_view fileName,
                                                         const std::filesystem::path& directory) {
  const auto entries = SortedEntries(directory);
  for (const auto& entry : entries)
    if (IsFile(entry) && entry.path().stem().string() == fileName) return entry.path();
  for (const auto& entry : entries) {
    if (!IsRealFolder(entry)) continue;
    if (auto found = FindFile(fileName, entry.path())) return found;
  }
  return std::nullopt;
}

std::vector<std::filesystem::path> Utilities::GetFilesRecursively(const std::filesystem::path& path,
                                                                  std::string_view searchPatter) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) return files;
  std::deque<std::filesystem::path> folders{path};
  while (!folders.empty()) {
    const std::filesystem::path folder = folders.front();
    folders.pop_front();
    for (const auto& entry : SortedEntries(folder)) {
      if (IsRealFolder(entry)) {
        folders.push_back(entry.path());
      } else if (IsFile(entry) && WildcardMatch(entry.path().filename().string(), searchPatter)) {
        files.push_back(entry.path());
      }
    }
  }
  return files;
}

std::string Utilities::CalculateMD5Hash(std::string_view input) {
  // Each UTF-8 sequence is one character; one outside ASCII becomes '?' ('??' for a character
  // beyond the 16-bit range, which takes two UTF-16 units).
  std::string ascii;
  for (size_t i = 0; i < input.size();) {
    const auto lead = static_cast<uint8_t>(input[i]);
    if (lead < 0x80) {
      ascii += static_cast<char>(lead);
      ++i;
      continue;
    }
    size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    ascii += length == 4 ? "??" : "?";
    i += length;
  }
  return Md5().Digest(ascii);
}

engine::Vector2 Utilities::Rotate(engine::Vector2 v, float degrees) {
  const float radians = degrees * 3.14159265358979f / 180.0f;
  const float sin = std::sin(radians);
  const float cos = std::cos(radians);
  return {cos * v.x - sin * v.y, sin * v.x + cos * v.y};
}

engine::Handle<engine::Texture> Utilities::CreateTexture(int width, int height,
                                                         engine::Color32 color) {
  engine::Handle<engine::Texture> handle =
      engine::Texture::Create(width, height, engine::TextureFormat::RGBA8, "SolidColor");
  engine::Texture* texture = handle.Get();
  if (texture == nullptr) return handle;
  texture->SetFilter(engine::TextureFilter::Point);
  engine::CpuImage image(width, height, 4);
  image.Fill(color);
  texture->SetPixels(image);
  return handle;
}

engine::Vector2 Utilities::SwitchToRectTransform(const engine::RectTransform* from,
                                                 const engine::RectTransform* to) {
  if (from == nullptr || to == nullptr) return {0.0f, 0.0f};
  const engine::Vector2 fromCentre = from->GetRect().center();
  const engine::Vector3 world = from->TransformPoint({fromCentre.x, fromCentre.y, 0.0f});
  const engine::Vector3 local = to->InverseTransformPoint(world);
  const engine::Vector2 toCentre = to->GetRect().center();
  const engine::Vector2 anchored = to->AnchoredPosition();
  return {anchored.x + local.x - toCentre.x, anchored.y + local.y - toCentre.y};
}

void Utilities::SetAlpha(engine::Graphic* graphic, float alpha) {
  if (graphic == nullptr) return;
  engine::Color color = graphic->GetColor();
  color.a = alpha;
  graphic->SetColor(color);
}

std::string Utilities::FormatTimer(float elapsedTime) {
  const int minutes = static_cast<int>(elapsedTime / 60.0f);
  const int seconds = static_cast<int>(elapsedTime - static_cast<float>(minutes) * 60.0f);
  auto twoDigits = [](int value) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (text.size() < 2) text.insert(0, 1, '0');
    return value < 0 ? "-" + text : text;
  };
  return twoDigits(minutes) + ":" + twoDigits(seconds);
}

std::u16string Utilities::EncryptDecrypt(std::u16string_view inText, int key) {
  std::u16string out(inText);
  for (char16_t& unit : out)
    unit = static_cast<char16_t>(unit ^ static_cast<char16_t>(key));
  return out;
}

void Utilities::SetGridCellSize(engine::GridLayoutGroup* grid) {
  if (grid == nullptr) return;
  auto* rect = grid->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const int count = grid->ConstraintCount();
  const engine::RectOffset& padding = grid->Padding();
  float size;
  if (grid->GetConstraint() == engine::GridLayoutGroup::Constraint::FixedColumnCount) {
    size = (rect->GetRect().width - static_cast<float>(padding.left + padding.right) -
            grid->Spacing().x * static_cast<float>(count - 1)) /
           static_cast<float>(count);
  } else {
    size = (rect->GetRect().height - static_cast<float>(padding.top + padding.bottom) -
            grid->Spacing().y * static_cast<float>(count - 1)) /
           static_cast<float>(count);
  }
  grid->SetCellSize({size, size});
}

}  // namespace Qalt
