#pragma once

#include "engine/base/object.h"

#include <string>

namespace jade {

class Texture;

/// A loose UI texture with the count of its users. `TextureSlot` and `showTexture` do the counting by themselves.
class MyTexture final : public Object {
public:
    /// A null texture makes the record of a failed load.
    MyTexture(std::string id, Ref<Texture> texture);

    /// The resource id that it was asked for by, without its folder.
    const std::string id;
    const bool isLoadError;

    /// Null after a failed load, and once disposed.
    const Ref<Texture>& texture() const { return texture_; }
    int count() const { return count_; }

    void AddOne() { ++count_; }
    /// Throws when there is no user left to count off.
    void MinusOne();
    /// Like MinusOne(), but does nothing for a failed load, whose users were never counted.
    void Release();

    bool CanDispose() const { return count_ < 1; }
    void Dispose() { texture_.reset(); }

private:
    Ref<Texture> texture_;
    int count_ = 0;
};

}  // namespace jade
