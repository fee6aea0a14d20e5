// The home feed and the game screen rendered offscreen on the GL device in six interface
// languages picked by the desktop locale: the language is taken, no character is drawn as a
// missing-glyph box, no interface caption runs out of its box, and Arabic reads right to left.
// With TESSELON_L10N_SHOTS set to a folder, the screenshots are written there to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/app_test_support.h"
#include "app/scene/app_session.h"
#include "engine/io/files.h"
#include "engine/render/image_codec.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/game_panel.h"
#include "library/home_tree_scroll_view.h"
#include "services/localization_language_utility.h"
#include "services/localization_manager.h"
#include "services/localization_text.h"

namespace TesselonApp::testing {
namespace {

namespace Localization = Veltrane::TesselonEngine::Localization;
using Localization::LanguageType;

// The desktop's locale picks the language, except Hindi: a Hindi desktop starts in English and
// the player picks Hindi in the settings, which the case does once the app runs.
struct LanguageCase {
  const char* locale;
  LanguageType language;
  const char* name;
  bool chosen = false;
};

// Test listings show the language, not the case's bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.name << " (" << c.locale << (c.chosen ? ", chosen in the settings)" : ")");
}

const LanguageCase kCases[] = {
    {"en_US.UTF-8", LanguageType::English, "en"},  {"ar_EG.UTF-8", LanguageType::Arabic, "ar"},
    {"th_TH.UTF-8", LanguageType::Thai, "th"},     {"hi_IN.UTF-8", LanguageType::Hindi, "hi", true},
    {"ja_JP.UTF-8", LanguageType::Japanese, "ja"}, {"ru_RU.UTF-8", LanguageType::Russian, "ru"},
};

bool IsArabicLetter(char32_t c) {
  return c >= 0x0620 && c <= 0x064A;
}

class L10nScreenshotTest : public CleanEngineTest,
                           public ::testing::WithParamInterface<LanguageCase> {
 protected:
  void TearDown() override {
    if (session != nullptr) session->Shutdown();
    session.reset();
    Localization::LanguageUtility::SetSystemLocaleProvider(nullptr);
    CleanEngineTest::TearDown();
  }
  bool Start(std::vector<std::string> extra) {
    const std::string locale = GetParam().locale;
    Localization::LanguageUtility::SetSystemLocaleProvider([locale] { return locale; });
    std::vector<std::string> args = {"tesselon",     "--offscreen",
                                     "--data-dir",   data.Path().string(),
                                     "--screenshot", (data.Path() / "shot.png").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    session = std::make_unique<AppSession>(AppSession::ParseArguments(args));
    if (!session->Start()) return false;
    if (GetParam().chosen) {
      session->RunFrames(2);
      Localization::LocalizationManager::Instance()->ChangeLanguage(GetParam().language);
    }
    return true;
  }
  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      if (session->RunFrames(1) == 0) return false;
    }
    return done();
  }
  void Keep(const std::string& screen) {
    const char* folder = std::getenv("TESSELON_L10N_SHOTS");
    if (folder == nullptr || !session->App().LastCapture().has_value()) return;
    const std::vector<uint8_t> png = engine::EncodePng(*session->App().LastCapture());
    engine::WriteFileAtomic(
        std::filesystem::path(folder) / (screen + "-" + std::string(GetParam().name) + ".png"),
        png);
  }

  // Every shown text: drawn without boxes; a caption of the interface within its box, in the
  // language's fonts; Arabic captions placed right to left. Returns the captions checked.
  int CheckTexts() {
    int captions = 0;
    bool arabicSeen = false;
    for (engine::Text* text : engine::SceneManager::FindObjectsOfType<engine::Text>()) {
      if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
      const engine::TextArrangement& layout = text->Arrangement();
      SCOPED_TRACE(text->GetGameObject()->Name() + " \"" + text->GetText() + "\"");
      EXPECT_EQ(layout.missingGlyphs, 0);
      if (text->GetComponent<Localization::LocalizedText>() == nullptr) continue;
      engine::RectTransform* rect = text->GetRectTransform();
      if (rect == nullptr || layout.glyphs.empty()) continue;
      ++captions;
      const engine::Rect box = rect->GetRect();
      EXPECT_LE(layout.width, box.width + 1.0f);
      EXPECT_LE(layout.height, box.height + 1.0f);
      EXPECT_EQ(text->Language(),
                Localization::LanguageUtility::GetTextLanguageCode(GetParam().language));
      if (GetParam().language != LanguageType::Arabic) continue;
      // The first letter of an Arabic caption is drawn rightmost.
      size_t at = 0;
      const char32_t first = engine::DecodeUtf8(text->GetText(), at);
      if (!IsArabicLetter(first)) continue;
      arabicSeen = true;
      const engine::PlacedGlyph* firstGlyph = nullptr;
      float right = -1e9f;
      for (const engine::PlacedGlyph& g : layout.glyphs) {
        if (g.cluster == 0) firstGlyph = &g;
        right = std::max(right, g.position.x);
      }
      if (firstGlyph == nullptr) {
        ADD_FAILURE() << "no glyph for the first letter";
        continue;
      }
      EXPECT_GE(firstGlyph->position.x + 0.5f, right - 0.5f * static_cast<float>(layout.pixelSize));
    }
    if (GetParam().language == LanguageType::Arabic) {
      EXPECT_TRUE(arabicSeen);
    }
    return captions;
  }

  std::unique_ptr<AppSession> session;
};

TEST_P(L10nScreenshotTest, HomeFeed) {
  if (!Start({})) GTEST_SKIP() << "no OpenGL ES 3.0 context";
  namespace MainMenu = Tesselon::Scripts::Menu::MiscControls::MainMenu;
  ASSERT_TRUE(RunUntil(
      [] {
        auto* feed = engine::SceneManager::FindObjectOfType<MainMenu::HomeTreeScrollView>();
        return feed != nullptr && !feed->Pictures().empty();
      },
      4000));
  session->RunFrames(60);
  EXPECT_EQ(Localization::LocalizationManager::Instance()->CurrentLanguage(), GetParam().language);
  Keep("home");
  EXPECT_GT(CheckTexts(), 3);
}

TEST_P(L10nScreenshotTest, GameScreen) {
  if (!Start({"--picture", "I20250908114718A482", "--pieces", "36"})) GTEST_SKIP() << "no GL";
  using Tesselon::Scripts::Menu::Panel::View::GamePanel;
  ASSERT_TRUE(RunUntil(
      [] {
        auto* game = engine::SceneManager::FindObjectOfType<GamePanel>(true);
        return game != nullptr && game->IsGameReady();
      },
      4000));
  session->RunFrames(60);
  EXPECT_EQ(Localization::LocalizationManager::Instance()->CurrentLanguage(), GetParam().language);
  Keep("game");
  EXPECT_GT(CheckTexts(), 3);
}

INSTANTIATE_TEST_SUITE_P(Languages, L10nScreenshotTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TesselonApp::testing
