#pragma once
// DataHandler: the main scene's data hub. It holds the authored asset lists (built-in catalogue,
// overlay templates, sounds, effects, difficulty presets), sets the frame rate, and loads and
// writes the app save at the right moments. One per scene: the first instance created wins, and a
// later one destroys its own object at once and does nothing else.
//
// Start: 120 frames per second, then the app save is loaded unless it already is, so a balance
// that start-up has changed is never read back over. Sent to the background (OnAppPaused(true))
// or quitting: the app save is written; coming back writes nothing.
//
// The overlay templates are the screen framework's UIRepository, held here only as an opaque
// shared reference (the screen framework sits above this library).

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "puzzle/geometry/scriptable_objects.h"

namespace Veltrane::TesselonEngine::Repositories {
class AudioRepository;
class CategoriesRepository;
class EffectRepository;
class UIRepository;
}  // namespace Veltrane::TesselonEngine::Repositories

namespace Veltrane::TesselonEngine::Services {

class DataHandler : public engine::Component {
 public:
  static constexpr int kTargetFrameRate = 120;

  DataHandler();
  ~DataHandler() override;

  // The live instance, or null.
  static DataHandler* Instance();

  // Editor values.
  std::shared_ptr<Repositories::CategoriesRepository> categoriesRepository;
  std::shared_ptr<Repositories::UIRepository> uiRepository;
  std::shared_ptr<Repositories::AudioRepository> audioRepository;
  std::shared_ptr<Repositories::EffectRepository> effectRepository;
  std::vector<std::shared_ptr<const ScriptableObjects::PuzzleSettingsObject>> puzzleSettingsObjects;

  Repositories::CategoriesRepository* CategoryRepository() const {
    return categoriesRepository.get();
  }
  Repositories::UIRepository* UIRepository() const { return uiRepository.get(); }
  Repositories::AudioRepository* AudioRepository() const { return audioRepository.get(); }
  Repositories::EffectRepository* EffectRepository() const { return effectRepository.get(); }

  // Percent placed of the picture's played record, truncated; 0 when there is no record, no
  // per-puzzle save for its puzzle id, or a record without pieces.
  static int GetPuzzleProgress(std::string_view pictureID);

  // rows x columns of the first preset with this id, else 0.
  int GetPuzzlePicesesCountBySettingsID(std::string_view settingsId) const;
  // The square root of that count, truncated.
  int GetRowCount(std::string_view settingsId) const;
  // The index of that preset, else -1.
  int GetPuzzleSettingsIndex(std::string_view settingsId) const;

 protected:
  void OnCreated() override;
  void OnDisposed() override;
  void OnAppPaused(bool paused) override;
  void OnAppQuitting() override;

 private:
  static engine::Handle<DataHandler>& InstanceHandle();
};

}  // namespace Veltrane::TesselonEngine::Services
