#pragma once
// A runtime with a scripted host layer installed and the message receiver
// in place, as every scene of the app has it.
#include <string>

#include "engine/platform/host_scripted.h"
#include "game/bridge/client_ide_message.h"
#include "game/localisation/language_manager.h"
#include "tests/support/runtime_fixture.h"

namespace bridgetest {

class BridgeTest : public testsupport::RuntimeTest {
 protected:
  BridgeTest() { receiver = MakeReceiver("ClientIdeMessage"); }
  ~BridgeTest() override { LanguageManager::mLanguage = Language::English; }

  ClientIdeMessage* MakeReceiver(std::string name) {
    return engine::CreateObject(std::move(name))->AddComponent<ClientIdeMessage>();
  }

  // Delivers one message through the host layer, as the native layer sends it.
  void Send(std::string method, std::string argument = {}) {
    host.Inject(std::move(method), std::move(argument));
    Frames(1);
  }

  engine::ScriptedHost host;
  engine::ScopedHost installed{host};
  ClientIdeMessage* receiver = nullptr;
};

}  // namespace bridgetest
