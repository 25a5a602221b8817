/*
 * Counts off the users of a shared texture.
 */
#include "assets/textures/my_texture.h"

#include "engine/base/log.h"

namespace jade {

// isLoadError is declared before texture_, so it is set before the move empties the argument.
MyTexture::MyTexture(std::string id, Ref<Texture> texture)
    : id(std::move(id)), isLoadError(!texture), texture_(std::move(texture)) {}

void MyTexture::MinusOne() {
    if (count_ < 1) throw Error("贴图计数异常");
    --count_;
}

void MyTexture::Release() {
    if (!isLoadError) MinusOne();
}

}  // namespace jade
