/*
 * Registers the component with the engine; its one step is inline in the header.
 */
#include "game/scenes/load_start_scene.h"

ENGINE_REGISTER_COMPONENT(LoadStartScene)
