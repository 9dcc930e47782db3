#pragma once
// Everything a component needs from the runtime, in one include.
#include "runtime/component.h"
#include "runtime/event.h"
#include "runtime/field_codec.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/resources.h"
#include "runtime/routine.h"
#include "runtime/runtime.h"
#include "runtime/scene_manager.h"
#include "runtime/scene_object.h"
#include "runtime/time.h"
#include "runtime/type_info.h"
