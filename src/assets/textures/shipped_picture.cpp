/*
 * Decodes a picture from below localStreamURL one frame after the request, and turns an Error into
 * a warning and a null texture.
 */
#include "assets/textures/shipped_picture.h"

#include "core/game_config.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/texture.h"

namespace jade {
namespace {

Ref<Texture> read(const std::string& name) {
    try {
        return Texture::decode(files::readText(files::below(GameConfig::localStreamURL, name)), name);
    } catch (const Error& error) {
        logWarning("{}", error.what());
        return nullptr;
    }
}

}  // namespace

void loadShippedPicture(const std::string& name, Callback<void(const Ref<Texture>&)> loaded) {
    FrameLoop::nextFrame(unowned([name, loaded = std::move(loaded)] {
        // The handler is tested before the read, so an empty one costs no decoding.
        if (loaded) loaded(read(name));
    }));
}

}  // namespace jade
