/*
 * Keeps one manager alive across scene loads and passes its language on to the switchers. The
 * first OnCreate claims isLoad, reads the device language and subscribes to sceneLoaded; from then
 * on each load runs ChangLanguge. The static mLanguage is also read by text switchers when they
 * become active.
 */
#include "game/localisation/language_manager.h"

#include "engine/platform/host_layer.h"
#include "game/localisation/device_language.h"
#include "game/localisation/language_image_component.h"
#include "game/localisation/language_text_component.h"

namespace {

Language DeviceLanguage() {
  engine::HostLayer* host = engine::CurrentHost();
  if (!host) {
    engine::LogWarning("language", "no host layer to ask for the device language; using English");
    return Language::English;
  }
  return LanguageOfLocale(host->DeviceLanguage());
}

}  // namespace

ENGINE_REGISTER_COMPONENT(LanguageManager)

void LanguageManager::OnCreate() {
  // A duplicate leaves before it subscribes or sets m_registered, so the first manager's language
  // and subscription stay as they are.
  if (isLoad) {
    engine::Destroy(&Owner());
    return;
  }
  isLoad = true;
  m_registered = true;
  engine::DontDestroyOnLoad(&Owner());
  mLanguage = DeviceLanguage();
  m_sceneLoaded = engine::Runtime::Current().Scenes().sceneLoaded.Subscribe(this, &LanguageManager::OnSceneLoaded);
}

void LanguageManager::OnDestroy() {
  // Without this check the end of a duplicate would clear isLoad while the first manager still
  // lives, and let a second one register.
  if (!m_registered) return;
  engine::Runtime::Current().Scenes().sceneLoaded.Unsubscribe(m_sceneLoaded);
  // The manager lives for the whole run; when it is gone after all (the
  // runtime shut down) a new one may take its place.
  isLoad = false;
}

void LanguageManager::ChangLanguge() {
  engine::LogInfo("language", std::string(LanguageName(mLanguage)) + "=======================");
  const engine::Runtime& runtime = engine::Runtime::Current();
  for (LanguageImageComponent* image : runtime.FindObjectsOfType<LanguageImageComponent>(true))
    image->ChangLanguage(mLanguage);
  for (LanguageTextComponent* text : runtime.FindObjectsOfType<LanguageTextComponent>(true))
    text->ChangLanguage(mLanguage);
}
