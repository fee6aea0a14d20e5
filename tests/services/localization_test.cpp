// Localization: the manager's start-up language and event, look-ups and their warnings,
// formatting, language changes, the single instance, the "lang" codes and the language tables,
// and the text and image components.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/preference_store.h"
#include "engine/render/graphics.h"
#include "engine/render/null_device.h"
#include "engine/render/texture.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_shaper.h"
#include "services/localization_data_loader.h"
#include "services/localization_image.h"
#include "services/localization_language_selector.h"
#include "services/localization_language_utility.h"
#include "services/localization_manager.h"
#include "services/localization_settings_service.h"
#include "services/localization_text.h"

namespace Veltrane::TesselonEngine::Localization {
namespace {

using Services::LocalizationSettingsService;
using Events = std::vector<std::pair<LanguageType, LanguageType>>;

// Checks text from table to screen: the manager's choice of language and its look-ups, the plural
// and number formatting, the components that show the result, and the shipped tables. Tests build
// tables in memory with Table and start a manager on them through StartManager. The manager, the
// listeners, the system locale and the preferences are process-wide, so the fixture sets each up
// anew and records every language change as a from-to pair. The system locale is French while the
// default is English, which makes the choice at start-up visible.
LocalizationData Table(std::string category,
                       std::vector<std::pair<std::string, std::vector<LanguageValue>>> items) {
  LocalizationData data;
  data.category = std::move(category);
  for (auto& [key, values] : items)
    data.items.push_back({key, values});
  return data;
}

// Each key serves a case: "Empty" has a French value that is present but blank, "Stars {0}/{1}"
// needs two arguments, and "Broken" has an unclosed slot and no French value.
LocalizationData EnglishFrench() {
  return Table(
      "Common",
      {{"Play", {{LanguageType::English, "Play"}, {LanguageType::French, "Jouer"}}},
       {"Empty", {{LanguageType::English, "Empty"}, {LanguageType::French, ""}}},
       {"Stars {0}/{1}",
        {{LanguageType::English, "Stars {0}/{1}"}, {LanguageType::French, "Etoiles {0}/{1}"}}},
       {"Broken", {{LanguageType::English, "Broken {0"}}}});
}

// Leaves a test with no manager, a French system locale and a listener that fills `events`. Tests
// start their own manager, because its tables have to be in place before it starts.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    LocalizationManager::ResetForTests();
    SetSystem("fr_FR.UTF-8");
    // Added before a manager exists, so the change made during start-up is recorded as well. The
    // listener holds `this`, so TearDown's reset has to come before the fixture dies.
    LocalizationManager::OnLanguageChanged().AddListener(
        [this](LanguageType from, LanguageType to) { events.emplace_back(from, to); });
  }
  void TearDown() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    LocalizationManager::ResetForTests();
    // Takes the test's locale provider out again, so that later tests don't run with this one's
    // locale.
    LanguageUtility::SetSystemLocaleProvider(nullptr);
  }

  static void SetSystem(std::string locale) {
    // The provider is called later, when a manager starts, so it keeps its own copy of the locale.
    LanguageUtility::SetSystemLocaleProvider([locale] { return locale; });
  }

  // A scene's manager: editor values set before it starts.
  static LocalizationManager* StartManager(std::vector<LocalizationData> tables,
                                           const std::string& name = "LocalizationRoot") {
    // The object is built outside the scene, so the manager starts only at Attach, with its tables
    // already set. The raw pointer stays valid after the move, since only ownership passes on.
    auto object = std::make_unique<engine::GameObject>(name);
    auto* manager = object->AddComponent<LocalizationManager>();
    manager->localizationDataList = std::move(tables);
    engine::GameObject::Attach(std::move(object));
    return manager;
  }

  Events events;
  engine::FixedStepRunner runner;
  engine::ScopedMemoryPreferences preferences;
};

TEST_F(LocalizationTest, StartsInTheSupportedSystemLanguage) {
  engine::LogCapture log;
  LocalizationManager* manager = StartManager({EnglishFrench()});
  EXPECT_EQ(LocalizationManager::Instance(), manager);
  EXPECT_EQ(manager->SupportedLanguages(),
            (std::vector<LanguageType>{LanguageType::English, LanguageType::French}));
  EXPECT_EQ(manager->CurrentLanguage(), LanguageType::French);
  // One event: the run begins in English and moves to the system's French.
  EXPECT_EQ(events, (Events{{LanguageType::English, LanguageType::French}}));
  EXPECT_EQ(LocalizationSettingsService::GetCurrentLanguageRequestHead(), "fr");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                           "LocalizationManager initialized. Current language: French"));
  EXPECT_EQ(manager->GetLocalizedText("Play", "Common"), "Jouer");
}

TEST_F(LocalizationTest, AnUnsupportedSystemLanguageStartsInTheDefault) {
  // "id_ID" leads to English, which is already the starting language, so no event is fired.
  SetSystem("id_ID");
  LocalizationManager* manager = StartManager({EnglishFrench()});
  EXPECT_EQ(manager->CurrentLanguage(), LanguageType::English);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(LocalizationSettingsService::GetCurrentLanguageRequestHead(), "en");
}

TEST_F(LocalizationTest, LookUpsAndTheirWarnings) {
  // Neither table holds an English value; what stands in for English below is the key itself.
  LocalizationData other = Table("Menu", {{"Close", {{LanguageType::French, "Fermer"}}}});
  LocalizationManager* manager =
      StartManager({Table("Common", {{"Continue", {{LanguageType::French, "Continuer"}}}}), other});
  engine::LogCapture log;
  // Cached category lacking the key: the key, logged once per key and language; a sign is no
  // text to translate.
  EXPECT_EQ(manager->GetLocalizedText("Play", "Common"), "Play");
  // Asked a second time on purpose: the list of warnings below still has one line.
  EXPECT_EQ(manager->GetLocalizedText("Play", "Common"), "Play");
  // A key made only of signs comes back as it is and adds no line to the list of warnings.
  EXPECT_EQ(manager->GetLocalizedText("<", "Common"), "<");
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{
                "Localization key 'Play' has no French text in 'Common'; showing English"}));
  log.Clear();
  // Unknown category: every table is searched.
  EXPECT_EQ(manager->GetLocalizedText("Close", "Nowhere"), "Fermer");
  EXPECT_TRUE(log.Texts().empty());
  // A key found in no table gives a warning of its own, although "Play" was already reported for
  // "Common".
  EXPECT_EQ(manager->GetLocalizedText("Play", "Nowhere"), "Play");
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"Localization key 'Play' not found in category 'Nowhere'"}));
  EXPECT_EQ(manager->GetLocalizedText("", "Common"), "");
}

TEST_F(LocalizationTest, NoCommonTableSearchesTheOthersThenWarns) {
  LocalizationManager* manager =
      StartManager({Table("Menu", {{"Close", {{LanguageType::French, "Fermer"}}}})});
  engine::LogCapture log;
  // Here the category itself does not exist, so the message is "not found", not the "no French
  // text" of a table that lacks the key.
  EXPECT_EQ(manager->GetLocalizedText("Play", "Common"), "Play");
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"Localization key 'Play' not found in category 'Common'"}));
}

TEST_F(LocalizationTest, EmptyAndMissingValues) {
  LocalizationData table = EnglishFrench();
  // No value at all, unlike the blank French text of "Empty": the first falls back, the second is
  // shown as it is.
  table.items.push_back({"Null", {{LanguageType::French, std::nullopt}}});
  table.items.push_back(
      {"{0} pieces", {{LanguageType::English, "{0,plural,one{# piece} other{# pieces}}"}}});
  LocalizationManager* manager = StartManager({table});
  // A blank translation counts as a translation, so neither the English text nor the key replaces
  // it.
  EXPECT_EQ(manager->GetLocalizedText("Empty", "Common"), "");
  EXPECT_EQ(manager->GetLocalizedText("Null", "Common"), "Null");
  // A language without its value shows the English one.
  EXPECT_EQ(manager->GetFormattedText("{0} pieces", {"1"}), "1 piece");
  manager->ChangeLanguage(LanguageType::English);
  EXPECT_EQ(manager->GetLocalizedText("Empty", "Common"), "Empty");
}

TEST_F(LocalizationTest, FormattedTextAndFormatErrors) {
  LocalizationManager* manager = StartManager({EnglishFrench()});
  EXPECT_EQ(manager->GetFormattedText("Stars {0}/{1}", {"3", "7"}), "Etoiles 3/7");
  engine::LogCapture log;
  // One argument for two slots fills neither: the translated text comes back with its slots, not
  // as "Etoiles 3/{1}".
  EXPECT_EQ(manager->GetFormattedText("Stars {0}/{1}", {"3"}), "Etoiles {0}/{1}");
  ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  // rfind from position 0 tests for a prefix, so the reason that follows it is left open.
  EXPECT_EQ(
      log.Texts(engine::LogLevel::Error)[0].rfind("Format error for key 'Stars {0}/{1}': ", 0), 0u);
  manager->ChangeLanguage(LanguageType::English);
  // A slot that never closes can't be formatted, so the raw text is shown.
  EXPECT_EQ(manager->GetFormattedText("Broken", {"x"}), "Broken {0");
  // This key is in no table, so it serves as its own format; doubled braces come out as single
  // ones.
  EXPECT_EQ(manager->GetFormattedText("{{literal}} {0}", {"x"}), "{literal} x");
}

// One count in one language with the exact text expected. The count is a string because format
// arguments are passed as strings.
struct PluralCase {
  LanguageType language;
  const char* count;
  const char* text;
};

TEST_F(LocalizationTest, PluralFormsAndNumberGroupingFollowTheLanguage) {
  const char* russian = "{0,plural,one{# деталь} few{# детали} many{# деталей} other{# детали}}";
  // The zero, one and two forms have no '#', so for those counts the words stand without a number.
  const char* arabic =
      "{0,plural,zero{لا قطع} one{قطعة واحدة} two{قطعتان} few{# قطع} many{# قطعة} other{# قطعة}}";
  // The last item lacks the brace that closes its plural block; the end of the test uses it.
  LocalizationManager* manager = StartManager({Table(
      "Common",
      {{"{0} pieces",
        {{LanguageType::English, "{0,plural,one{# piece} other{# pieces}}"},
         {LanguageType::French, "{0,plural,one{# pièce} other{# pièces}}"},
         {LanguageType::Russian, russian},
         {LanguageType::Polish, "{0,plural,one{# element} few{# elementy} other{# elementów}}"},
         {LanguageType::Arabic, arabic},
         {LanguageType::Japanese, "{0,plural,other{#ピース}}"},
         {LanguageType::German, "{0,plural,one{# Teil} other{# Teile}}"},
         {LanguageType::Hindi, "{0,plural,one{# टुकड़ा} other{# टुकड़े}}"}}},
       {"Broken plural", {{LanguageType::English, "{0,plural,one{# x}"}}}})});
  // Russian 21 takes the "one" form and 1024 "few", by their last digits, but 12 takes "many".
  // French treats 0 as singular, English does not. Polish 25 has no form of its own in the block
  // and falls to "other". Grouping varies too: a comma, a no-break space, a dot, and for Hindi
  // pairs after the last three digits.
  const PluralCase cases[] = {
      {LanguageType::English, "1", "1 piece"},
      {LanguageType::English, "0", "0 pieces"},
      {LanguageType::English, "1000", "1,000 pieces"},
      {LanguageType::French, "0", "0 pièce"},
      {LanguageType::French, "2", "2 pièces"},
      {LanguageType::Russian, "21", "21 деталь"},
      {LanguageType::Russian, "3", "3 детали"},
      {LanguageType::Russian, "12", "12 деталей"},
      {LanguageType::Russian, "1024", "1\u00A0024 детали"},
      {LanguageType::Polish, "22", "22 elementy"},
      {LanguageType::Polish, "25", "25 elementów"},
      {LanguageType::Arabic, "0", "لا قطع"},
      {LanguageType::Arabic, "2", "قطعتان"},
      {LanguageType::Arabic, "5", "5 قطع"},
      {LanguageType::Arabic, "100", "100 قطعة"},
      {LanguageType::Japanese, "1", "1ピース"},
      {LanguageType::German, "12500", "12.500 Teile"},
      {LanguageType::Hindi, "1234567", "12,34,567 टुकड़े"},
  };
  for (const PluralCase& c : cases) {
    manager->SetCurrentLanguage(c.language);
    EXPECT_EQ(manager->GetFormattedText("{0} pieces", {c.count}), c.text)
        << LanguageTypeName(c.language) << " " << c.count;
  }
  manager->SetCurrentLanguage(LanguageType::English);
  engine::LogCapture log;
  // A block that can't be parsed is shown as it stands and logged once, like a broken slot.
  EXPECT_EQ(manager->GetFormattedText("Broken plural", {"1"}), "{0,plural,one{# x}");
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(LocalizationTest, AChosenLanguageOutlivesTheRunAndWinsOverTheSystem) {
  LocalizationData table = EnglishFrench();
  // A second "Play" item with only a German value is enough to make German a supported language.
  table.items.push_back({"Play", {{LanguageType::German, "Spielen"}}});
  StartManager({table})->ChangeLanguage(LanguageType::German);
  // The choice is stored by the language's name, not its number.
  EXPECT_EQ(engine::Preferences().GetString("App_Language"), "German");
  // Dropping the manager and the scene while the preferences stay makes the next manager behave as
  // on a new run.
  LocalizationManager::ResetForTests();
  engine::SceneManager::Reset();
  LocalizationManager* next = StartManager({table});
  // The system locale is still French, so German can come only from the stored choice.
  EXPECT_EQ(next->CurrentLanguage(), LanguageType::German);
  // A stored language the tables no longer hold gives way to the system language.
  LocalizationManager::ResetForTests();
  engine::SceneManager::Reset();
  // German is still the stored choice, but these tables have no German values.
  EXPECT_EQ(StartManager({EnglishFrench()})->CurrentLanguage(), LanguageType::French);
}

TEST_F(LocalizationTest, ChangeLanguageRules) {
  LocalizationManager* manager = StartManager({EnglishFrench()});
  // Drops the event from start-up, so that the checks below see only their own.
  events.clear();
  engine::LogCapture log;
  manager->ChangeLanguage(LanguageType::French);  // the current one: logged, no event
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Language changed to: French"));
  manager->ChangeLanguage(LanguageType::German);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Language German is not supported!"));
  // Refusing an unsupported language leaves the current one as it was.
  EXPECT_EQ(manager->CurrentLanguage(), LanguageType::French);
  manager->ChangeLanguage(LanguageType::English);
  EXPECT_EQ(events, (Events{{LanguageType::French, LanguageType::English}}));

  manager->ReloadLocalizationData();
  // A reload fires the event with the same language twice, so listeners have to refresh even when
  // from and to are equal.
  EXPECT_EQ(events.back(), std::make_pair(LanguageType::English, LanguageType::English));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Localization data reloaded"));
}

TEST_F(LocalizationTest, TableManagement) {
  LocalizationManager* manager = StartManager({});
  // With no tables at all English still counts as supported, so the list is never empty here.
  EXPECT_EQ(manager->SupportedLanguages(), (std::vector<LanguageType>{LanguageType::English}));
  manager->AddLocalizationData(LocalizationData{});  // empty: ignored
  manager->AddLocalizationData(EnglishFrench());
  // This table is built anew, so it is recognised as a duplicate without being the same object;
  // the removal below works the same way.
  manager->AddLocalizationData(EnglishFrench());  // already there
  EXPECT_EQ(manager->localizationDataList.size(), 1u);
  EXPECT_TRUE(manager->ContainsKey("Play", "Common"));
  EXPECT_EQ(manager->SupportedLanguages().size(), 2u);
  manager->RemoveLocalizationData(EnglishFrench());
  EXPECT_FALSE(manager->ContainsKey("Play", "Common"));
  EXPECT_EQ(manager->SupportedLanguages(), (std::vector<LanguageType>{LanguageType::English}));

  LocalizationData data;
  data.AddOrUpdateItem("a", LanguageType::Thai, "x");
  // The same key and language again replaces the value instead of adding a second one.
  data.AddOrUpdateItem("a", LanguageType::Thai, "y");
  data.AddOrUpdateItem("b", LanguageType::Korean, "z");
  EXPECT_EQ(data.GetText("a", LanguageType::Thai), "y");
  EXPECT_EQ(data.GetAllKeys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(data.GetSupportedLanguages(),
            (std::vector<LanguageType>{LanguageType::Thai, LanguageType::Korean}));
  data.RemoveItem("a");
  EXPECT_FALSE(data.ContainsKey("a"));
}

TEST_F(LocalizationTest, ALaterManagerDestroysItsOwnObjectAndInstanceCreatesOne) {
  // Asking for the instance when there is none creates one, and that one then holds the place
  // against the scene's manager.
  LocalizationManager* early = LocalizationManager::Instance();  // asked before the scene's
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->Name(), "LocalizationManager");
  EXPECT_TRUE(early->localizationDataList.empty());
  // English in spite of the French system, since a manager without tables supports nothing else.
  EXPECT_EQ(LocalizationSettingsService::GetCurrentLanguage(), LanguageType::English);

  LocalizationManager* scenes = StartManager({EnglishFrench()});
  // The object is marked destroyed at once but must be read before the next frame, when it goes
  // for good.
  EXPECT_TRUE(scenes->GetGameObject()->IsDestroyed());
  EXPECT_EQ(LocalizationManager::Instance(), early);
  // The tables of the refused manager are not taken over, so the key itself comes back.
  EXPECT_EQ(early->GetLocalizedText("Play", "Common"), "Play");  // the run has no tables
  runner.RunFrames(1);
  EXPECT_EQ(LocalizationManager::Instance(), early);
}

TEST_F(LocalizationTest, RequestHeadTable) {
  // The codes mix hyphens and underscores, "zh-TW" but "es_419", and are compared exactly. Italian
  // and Malay have no code here and give "en", as do the numbers 32 and -1.
  const std::pair<LanguageType, const char*> cases[] = {
      {LanguageType::English, "en"},
      {LanguageType::ChineseSimplified, "zh"},
      {LanguageType::ChineseTraditional, "zh-TW"},
      {LanguageType::Spanish, "es_419"},
      {LanguageType::Portuguese, "pt_BR"},
      {LanguageType::Italian, "en"},
      {LanguageType::Indonesian, "id"},
      {LanguageType::Hindi, "hi"},
      {LanguageType::Malay, "en"},
      {LanguageType::Spanish_s, "es_ES"},
      {LanguageType::Portuguese_p, "pt_PT"},
      {static_cast<LanguageType>(32), "en"},
      {static_cast<LanguageType>(-1), "en"},
  };
  for (const auto& [language, code] : cases)
    EXPECT_EQ(LocalizationSettingsService::GetRequestHead(language), code)
        << static_cast<int>(language);
}

TEST_F(LocalizationTest, LanguageTables) {
  EXPECT_EQ(LanguageUtility::GetLanguageNativeName(LanguageType::English), "English");
  EXPECT_EQ(LanguageUtility::GetLanguageNativeName(LanguageType::Ukrainian), "Українська");
  // Without a native name the language's own type name is shown, and a number that names no
  // language is shown as digits.
  EXPECT_EQ(LanguageUtility::GetLanguageNativeName(LanguageType::Spanish_s), "Spanish_s");
  EXPECT_EQ(LanguageUtility::GetLanguageNativeName(static_cast<LanguageType>(40)), "40");
  EXPECT_EQ(LanguageUtility::GetLanguageCode(LanguageType::ChineseSimplified), "zh-CN");
  EXPECT_EQ(LanguageUtility::GetLanguageCode(LanguageType::Ukrainian), "uk");
  // Differs from the request code of the same language, "pt_PT" above: each of these tables has
  // its own gaps and must not be used for another.
  EXPECT_EQ(LanguageUtility::GetLanguageCode(LanguageType::Portuguese_p), "en");
  // Every language has its own Text code.
  for (int i = 0; i < kLanguageTypeCount; ++i) {
    const std::string code = LanguageUtility::GetTextLanguageCode(static_cast<LanguageType>(i));
    // Index 0 is English, the only language allowed to use "en".
    EXPECT_TRUE(i == 0 || code != "en") << i;
  }
  EXPECT_EQ(LanguageUtility::GetTextLanguageCode(LanguageType::Spanish_s), "es");

  // For Chinese the script or region decides between the two forms, with simplified when neither
  // is given. "nb" and the older Hebrew code "iw" are understood, and "pt_PT" gives plain
  // Portuguese. Indonesian, Hindi and Malay have types of their own, yet their system locales
  // start in English.
  const std::pair<const char*, LanguageType> systems[] = {
      {"fr_FR.UTF-8", LanguageType::French},
      {"zh", LanguageType::ChineseSimplified},
      {"zh_CN.UTF-8", LanguageType::ChineseSimplified},
      {"zh-Hans", LanguageType::ChineseSimplified},
      {"zh_TW", LanguageType::ChineseTraditional},
      {"zh-Hant-HK", LanguageType::ChineseTraditional},
      {"nb_NO", LanguageType::Norwegian},
      {"iw", LanguageType::Hebrew},
      {"pt_PT", LanguageType::Portuguese},
      {"es_MX", LanguageType::Spanish},
      {"id_ID", LanguageType::English},
      {"hi_IN", LanguageType::English},
      {"ms", LanguageType::English},
      {"C", LanguageType::English},
      {"", LanguageType::English},
      {"uk_UA", LanguageType::Ukrainian},
  };
  for (const auto& [locale, language] : systems)
    EXPECT_EQ(LanguageUtility::MapSystemLanguage(locale), language) << locale;
}

// Adds a null graphics device for the tests that make textures and UI elements.
class LocalizedComponentsTest : public LocalizationTest {
 protected:
  void SetUp() override {
    LocalizationTest::SetUp();
    engine::SetDevice(std::make_unique<engine::NullDevice>());
  }
  void TearDown() override {
    // The scene goes first, then the textures its images used, and the device last.
    LocalizationTest::TearDown();
    engine::Texture::DestroyAll();
    engine::SetDevice(nullptr);
  }
};

TEST_F(LocalizedComponentsTest, TextTakesItsStringAsKeyAndFollowsTheLanguage) {
  LocalizationManager* manager = StartManager({EnglishFrench()});
  auto* object = engine::GameObject::CreateWith<engine::RectTransform>("Label");
  // Kept inactive while it is built, so that the component first wakes with the text, the fonts
  // and the Text beside it in place.
  object->SetActive(false);
  auto* text = object->AddComponent<engine::Text>();
  text->SetText("Play");
  auto* localized = object->AddComponent<LocalizedText>();
  localized->useLanguageSpecificFont = true;
  // Two entries for English test which one wins; French has none.
  localized->languageFonts = {{LanguageType::English, "Noto Serif"}, {LanguageType::English, "X"}};
  object->SetActive(true);
  // No key was set, so the string the Text already held became the key.
  EXPECT_EQ(localized->LocalizationKey(), "Play");
  EXPECT_EQ(text->GetText(), "Jouer");
  EXPECT_EQ(text->Language(), "fr");

  manager->ChangeLanguage(LanguageType::English);
  EXPECT_EQ(text->GetText(), "Play");
  EXPECT_EQ(text->Language(), "en");
  EXPECT_EQ(text->FontFamily(), "Noto Serif");  // first entry of the language only

  // Inactive: no refresh on a change, one on activation.
  object->SetActive(false);
  manager->ChangeLanguage(LanguageType::French);
  EXPECT_EQ(text->GetText(), "Play");
  object->SetActive(true);
  EXPECT_EQ(text->GetText(), "Jouer");

  // The parameters stay set on the component, so the key set next is formatted with them straight
  // away.
  localized->SetFormatParameters({"1", "2"});
  EXPECT_EQ(text->GetText(), "Jouer");  // formatted, with nothing to replace
  localized->SetLocalizationKey("Stars {0}/{1}");
  EXPECT_EQ(text->GetText(), "Etoiles 1/2");
  EXPECT_EQ(localized->Category(), "Common");
}

TEST_F(LocalizedComponentsTest, MissingElementsWarnAndDoNothing) {
  StartManager({EnglishFrench()});
  engine::LogCapture log;
  auto* bare = engine::GameObject::Create("Bare");
  auto* localizedText = bare->AddComponent<LocalizedText>();
  auto* localizedImage = bare->AddComponent<LocalizedImage>();
  // Both components were added to an active object, so they have already looked for their element
  // and warned.
  EXPECT_FALSE(localizedText->IsInitialized());
  EXPECT_FALSE(localizedImage->IsInitialized());
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "LocalizedText on Bare: No Text component found!"));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "LocalizedImage on Bare: No Image component found!"));
  runner.RunFrames(1);  // the retry at start finds nothing either
  EXPECT_FALSE(localizedText->IsInitialized());
}

TEST_F(LocalizedComponentsTest, ImagePicksTheLanguagesSpriteElseTheDefault) {
  LocalizationManager* manager = StartManager({EnglishFrench()});
  auto texture = engine::Texture::Create(4, 4, engine::TextureFormat::RGBA8, "t");
  // The x of the rectangle acts as a mark: it tells later which of the sprites is shown.
  const auto sprite = [&](float x) {
    return engine::Sprite::Create(texture, {x, 0.0f, 1.0f, 1.0f});
  };
  auto* object = engine::GameObject::CreateWith<engine::RectTransform>("Flag");
  object->SetActive(false);
  auto* image = object->AddComponent<engine::Image>();
  // Set before activation, because the sprite shown at that moment becomes the default.
  image->SetSprite(sprite(0));
  auto* localized = object->AddComponent<LocalizedImage>();
  localized->languageImages = {{LanguageType::French, std::nullopt},
                               {LanguageType::French, sprite(2)}};
  object->SetActive(true);
  EXPECT_EQ(image->GetSprite()->GetRect().x, 2.0f);  // the entry without a sprite is passed over

  manager->ChangeLanguage(LanguageType::English);
  EXPECT_EQ(image->GetSprite()->GetRect().x, 0.0f);  // the default: the sprite it showed at start

  localized->useDefaultIfNotFound = false;
  // Fills the first French entry, which had no sprite, instead of appending a third.
  localized->AddLanguageImage(LanguageType::French, sprite(3));
  EXPECT_EQ(localized->languageImages[0].sprite->GetRect().x, 3.0f);
  // A sprite that is neither the default nor in the list, so it can remain only if the refresh
  // leaves the image alone.
  image->SetSprite(sprite(1));
  localized->Refresh();
  EXPECT_EQ(image->GetSprite()->GetRect().x, 1.0f);  // nothing found: keeps what it shows
}

TEST_F(LocalizedComponentsTest, SelectorWrapsAndFollowsChangesMadeElsewhere) {
  LocalizationData table = EnglishFrench();
  // One German value makes three languages, so that wrapping can be told apart from merely
  // switching between two.
  table.items[0].values.push_back({LanguageType::German, "Spielen"});
  LocalizationManager* manager = StartManager({table});  // [English, French, German], French
  auto* object = engine::GameObject::CreateWith<engine::RectTransform>("Chooser");
  auto* label = engine::GameObject::CreateWith<engine::RectTransform>("Label", object)
                    ->AddComponent<engine::Text>();
  auto* dropdown = engine::GameObject::CreateWith<engine::RectTransform>("Dropdown", object)
                       ->AddComponent<engine::Dropdown>();
  auto* selector = object->AddComponent<LanguageSelector>();
  selector->currentLanguageText = label->HandleOf<engine::Text>();
  selector->languageDropdown = dropdown->HandleOf<engine::Dropdown>();
  // The selector fills the dropdown and label when it starts, so a frame has to run before they
  // are read.
  runner.RunFrames(1);
  EXPECT_EQ(selector->CurrentIndex(), 1);
  // Languages are listed by their native names, not their English ones.
  EXPECT_EQ(label->GetText(), "Français");
  ASSERT_EQ(dropdown->Options().size(), 3u);
  EXPECT_EQ(dropdown->Options()[2].text, "Deutsch");
  EXPECT_EQ(dropdown->Value(), 1);

  // The index goes from 1 to 2, then wraps to 0, and one step back wraps to 2 again.
  selector->SelectNextLanguage();
  EXPECT_EQ(manager->CurrentLanguage(), LanguageType::German);
  selector->SelectNextLanguage();  // the last wraps to the first
  EXPECT_EQ(manager->CurrentLanguage(), LanguageType::English);
  EXPECT_EQ(label->GetText(), "English");
  selector->SelectPreviousLanguage();  // the first wraps to the last
  EXPECT_EQ(manager->CurrentLanguage(), LanguageType::German);

  // Setting the dropdown from code changes the language just as a user's choice does.
  dropdown->SetValue(1);
  EXPECT_EQ(manager->CurrentLanguage(), LanguageType::French);
  manager->ChangeLanguage(LanguageType::English);  // from elsewhere
  // The other direction: a change made through the manager moves the index, the dropdown and the
  // label along.
  EXPECT_EQ(selector->CurrentIndex(), 0);
  EXPECT_EQ(dropdown->Value(), 0);
  EXPECT_EQ(label->GetText(), "English");

  engine::Destroy(object);
  // The frame completes the destruction; only then does the next change show that the selector has
  // stopped listening.
  runner.RunFrames(1);
  manager->ChangeLanguage(LanguageType::French);  // a disposed selector is not called
}

TEST_F(LocalizationTest, ShippedTablesCoverEveryLanguageAndKey) {
  engine::LogCapture log;
  const std::vector<LocalizationData> tables = LocalizationDataLoader::LoadShipped();
  ASSERT_FALSE(tables.empty());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  // Points into `tables`, which is const and outlives every use below.
  const LocalizationData* common = nullptr;
  for (const auto& table : tables)
    if (table.category == "Common") common = &table;
  ASSERT_NE(common, nullptr);
  for (const char* key :
       {"Play", "Continue", "Please unlock this collection first", "Picture saved in album",
        "Failed to save, please try again", "An error occurred, Please try again",
        "Not enough stars, Complete puzzles to earn more", "Collections", "Do you like {0}?",
        "January", "December"}) {
    EXPECT_TRUE(common->ContainsKey(key)) << key;
  }
  // Each language needs at least one value in this table; the test of every key checks that none
  // is left out.
  EXPECT_EQ(common->GetSupportedLanguages().size(), static_cast<size_t>(kLanguageTypeCount));

  SetSystem("ja_JP.UTF-8");
  LocalizationManager* manager = StartManager(tables);
  EXPECT_EQ(manager->CurrentLanguage(), LanguageType::Japanese);
  EXPECT_EQ(LocalizationSettingsService::GetCurrentLanguageRequestHead(), "ja");
}

// Words that really are the same as the English one in a language ("*": in every language).
const std::map<std::string, std::set<std::string>>& SameAsEnglish() {
  // Static, so the returned reference and the iterators taken from it stay valid across calls. The
  // names must be spelt as LanguageTypeName gives them, "Spanish_s" included, or an entry has no
  // effect.
  static const std::map<std::string, std::set<std::string>> allowed = {
      {"x3", {"*"}},
      {"{0}%", {"*"}},
      {"OK", {"*"}},
      {"Collections", {"French"}},
      {"No", {"Spanish", "Spanish_s", "Italian"}},
      {"Home", {"Italian"}},
      {"Vibration", {"German", "Swedish", "Danish"}},
      {"Hint", {"Dutch", "Norwegian"}},
      {"+{0} hints", {"Dutch"}},
      {"April", {"German", "Dutch", "Swedish", "Norwegian", "Danish", "Malay", "Indonesian"}},
      {"August", {"German", "Norwegian", "Danish", "Romanian"}},
      {"September", {"German", "Dutch", "Swedish", "Norwegian", "Danish", "Malay", "Indonesian"}},
      {"November",
       {"German", "Dutch", "Swedish", "Norwegian", "Danish", "Hungarian", "Malay", "Indonesian"}},
      {"December", {"Dutch", "Swedish", "Danish", "Hungarian"}},
  };
  return allowed;
}

// The {n} slots a text fills, plural blocks resolved for a count of 5.
std::set<std::string> Slots(const std::string& text) {
  std::set<std::string> out;
  for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    size_t end = at + 1;
    // The cast is needed because a byte of UTF-8 text can be negative as a char, which isdigit
    // does not accept.
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
      ++end;
    // Needs at least one digit, and the length check comes before the read, so text that ends
    // inside a slot is passed over.
    if (end > at + 1 && end < text.size() && (text[end] == '}' || text[end] == ','))
      out.insert(text.substr(at + 1, end - at - 1));
  }
  return out;
}

TEST_F(LocalizationTest, EveryKeyIsTranslatedInEveryLanguage) {
  const std::vector<LocalizationData> tables = LocalizationDataLoader::LoadShipped();
  LocalizationManager* manager = StartManager(tables);
  for (const LocalizationData& table : tables) {
    for (const LocalizationItem& item : table.items) {
      const std::optional<std::string> english = item.GetValue(LanguageType::English);
      // Every later check compares with the English text, so the test stops here if it is missing.
      ASSERT_TRUE(english.has_value()) << item.key;
      auto allowed = SameAsEnglish().find(item.key);
      // Starts after English, which would always equal itself.
      for (int i = 1; i < kLanguageTypeCount; ++i) {
        const auto language = static_cast<LanguageType>(i);
        const std::string name(LanguageTypeName(language));
        SCOPED_TRACE(name + " \"" + item.key + "\"");
        const std::optional<std::string> value = item.GetValue(language);
        // ASSERT, because the value is dereferenced from here on.
        ASSERT_TRUE(value.has_value());
        EXPECT_FALSE(value->empty());
        if (*value == *english) {
          // Text equal to the English passes only if the key is listed for this language or for
          // all. The iterator can be compared with a fresh end() because each call returns the
          // same map.
          EXPECT_TRUE(allowed != SameAsEnglish().end() &&
                      (allowed->second.contains("*") || allowed->second.contains(name)))
              << "still the English text";
        }
        // The same values shown, and every plural block well formed for any count.
        EXPECT_EQ(Slots(*value), Slots(*english));
        // Every character drawn by the language's fonts, none as a missing-glyph box.
        const std::string code = LanguageUtility::GetTextLanguageCode(language);
        // Static, so one shaper serves every text in the loops instead of a new one being built
        // each time.
        static engine::TextShaper shaper;
        EXPECT_EQ(shaper
                      .Shape(*value,
                             engine::FontLibrary::Default().ChainFor(code, engine::FontStyle::Bold),
                             32, code)
                      .missingGlyphs,
                  0);
        // GetFormattedText is called below without a category, so only keys of "Common" are put
        // through it.
        if (table.category != "Common") continue;
        manager->SetCurrentLanguage(language);
        // A new capture for each text ties a logged line to the key and language in the trace.
        engine::LogCapture log;
        // These counts reach different plural forms: in Russian 21 takes "one", 2 and 3 "few" and
        // 11 "many", while Arabic has words of its own for 0, 1 and 2.
        for (const char* count : {"0", "1", "2", "3", "11", "21", "100"}) {
          // Three copies of the count fill slots {0} to {2}; a text with a higher slot would log a
          // format error and fail below.
          const std::string text =
              manager->GetFormattedText(item.key, std::vector<std::string>(3, count));
          // The word left in the result means that a block was shown raw instead of being
          // resolved.
          EXPECT_EQ(text.find("plural"), std::string::npos) << text;
        }
        EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
        EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
      }
    }
  }
}

TEST_F(LocalizationTest, LoaderRefusesWhatItCannotRead) {
  engine::LogCapture log;
  EXPECT_EQ(LocalizationDataLoader::LoadText("{", "bad.json"), std::nullopt);
  // Well-formed as text, but the number is too large for a double, so the whole file is refused.
  EXPECT_EQ(LocalizationDataLoader::LoadText(R"({"items":[1e999]})", "huge.json"), std::nullopt);
  EXPECT_EQ(LocalizationDataLoader::LoadFile("/nonexistent/table.json"), std::nullopt);
  // Mixes good and bad parts: an item without a key, a language that does not exist, and a null
  // value.
  const auto table = LocalizationDataLoader::LoadText(
      R"({"items": [{"values": {"English": "x"}},
                    {"key": "Play", "values": {"Klingon": "x", "French": "Jouer", "German": null}}]})",
      "t.json");
  ASSERT_TRUE(table.has_value());
  // The text names no category, so the default is used.
  EXPECT_EQ(table->category, "Common");
  ASSERT_EQ(table->items.size(), 1u);
  // Only the unknown language is dropped; the null is kept as a value that is missing, in file
  // order after French.
  EXPECT_EQ(table->items[0].values,
            (std::vector<LanguageValue>{{LanguageType::French, "Jouer"},
                                        {LanguageType::German, std::nullopt}}));
  // Three sources refused whole, one item without a key and one unknown language make five; the
  // null value is no error.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 5u);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Localization
