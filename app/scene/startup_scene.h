#pragma once
// The start-up scene, loaded first, built in code as an editor would have authored it:
//   AppDomain             the start-up object (kept across the change of scene)
//   AppLovinMaxSDK        the ad wrapper; it adds the consent manager to itself (kept)
//   LocalizationManager   with the shipped string tables (kept)
//   SplashCanvas          the splash: backdrop, title, tagline and the progress bar; SplashPanel
//                         on it loads "Tesselon" when its preload and its bar are done
// The kept objects live on in the main scene; the splash goes with the scene.

namespace TesselonApp {

constexpr const char* kStartupSceneName = "Startup";
constexpr const char* kSplashCanvasName = "SplashCanvas";
constexpr const char* kSplashProgressName = "SplashProgress";

// Builds the scene's objects into the current scene (call from a scene builder).
void BuildStartupScene();
// Registers the start-up scene with the scene manager.
void RegisterStartupScene();

}  // namespace TesselonApp
