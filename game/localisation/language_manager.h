#pragma once
// Holds the language of this run, chosen once from the device's language,
// and re-applies it to every text and picture switcher after each scene load.
#include "engine/runtime/engine.h"
#include "game/localisation/language.h"

class LanguageManager : public engine::Component {
 public:
  // The current language; English until the first manager is created.
  static inline Language mLanguage = Language::English;
  // Set by the first manager; a later one destroys its own object.
  static inline bool isLoad = false;

  // Puts the current language on every loaded switcher, active or not.
  void ChangLanguge();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(const engine::SceneInfo&) { ChangLanguge(); }

  bool m_registered = false;
  engine::SubscriptionId m_sceneLoaded = 0;
};
