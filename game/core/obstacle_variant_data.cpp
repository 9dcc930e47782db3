/*
 * Registers the data asset with the engine under the name ObstacleVariantData.
 */
#include "game/core/obstacle_variant_data.h"

ENGINE_REGISTER_TYPE(Velt::Core::ObstacleVariantData, "ObstacleVariantData")
