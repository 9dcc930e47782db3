#pragma once
// Screenshots: a picture (RGBA, top row first) written as a PNG file.
#include <string>

#include "engine/image/picture.h"

namespace engine {

// False, with the path logged, when the picture is empty or the file cannot be written.
bool WritePng(const Picture& picture, const std::string& path);

}  // namespace engine
