#include "app/desktop_console.h"

#include "game/bridge/client_ide_message.h"
#include "game/ui/ui_manager.h"

void InstallDesktopConsole() {
  // A name without a template is reported by the panel manager.
  ClientIdeMessage::consolePanelOpener = [](const std::string& name) { UIManager::Instance().ShowPanelNamed(name); };
}
