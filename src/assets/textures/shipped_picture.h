#pragma once

#include "engine/base/callback.h"

#include <string>

namespace jade {

class Texture;

/// Reads a picture file of the app package in the next frame. The handler gets null when it is missing or damaged.
void loadShippedPicture(const std::string& name, Callback<void(const Ref<Texture>&)> loaded);

}  // namespace jade
