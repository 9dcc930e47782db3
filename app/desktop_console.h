#pragma once
// The lines of the desktop message console (--host-script) that only the
// desktop program understands, beside the native layer's own messages:
//
//   openPanel NAME   shows the panel of that class name ("openPanel GirdPanel",
//                    the nine-grid box, which no screen of the game opens)
void InstallDesktopConsole();
