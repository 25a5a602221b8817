/*
 * Holds one counted texture per slot and swaps it when the next one arrives. showTexture() keeps
 * the slot in a component on the widget's node, so that destroying the node releases the texture.
 * A load goes from the slot to TextureMgr and comes back through receive(), as long as request_
 * still lives.
 */
#include "assets/textures/texture_slot.h"

#include "engine/scene/node.h"
#include "widgets/texture_widget.h"

namespace jade {
namespace {

/// Ties a slot to the life of a widget's node.
class ShownTexture final : public Component {
public:
    TextureSlot slot;

private:
    void onDestroy() override { slot.clear(); }
};

}  // namespace

void showTexture(TextureWidget& widget, const std::string& id, TEXTURE_TYPE type, Action onShown) {
    if (id.empty()) {
        clearTexture(widget);
        return onShown();
    }
    const auto show = [&widget, onShown = std::move(onShown)](const Ref<Texture>& texture) {
        widget.setMainTexture(texture);
        onShown();
    };
    widget.node()->getOrAdd<ShownTexture>()->slot.load(id, type, {&widget, show});
}

void clearTexture(TextureWidget& widget) {
    if (const auto shown = widget.node()->get<ShownTexture>()) shown->slot.clear();
    widget.setMainTexture(nullptr);
}

TextureSlot::TextureSlot() = default;

TextureSlot::~TextureSlot() {
    clear();
}

void TextureSlot::load(const std::string& id, TEXTURE_TYPE type, Handler onLoaded) {
    // Replacing the object drops the callback of the earlier load. held_ is left alone, so the old
    // texture stays counted until the new one is here.
    request_ = make<Object>();
    const auto arrive = [this, onLoaded = std::move(onLoaded)](const Ref<MyTexture>& texture) {
        receive(texture, onLoaded);
    };
    TextureMgr::instance().Load({request_, arrive}, id, type);
}

void TextureSlot::receive(const Ref<MyTexture>& texture, const Handler& onLoaded) {
    // The new texture has been counted before the old one is released. Loading the same one again
    // takes its count from 1 to 2 and back to 1, never through 0.
    clear();
    held_ = texture;
    onLoaded(texture->texture());
}

void TextureSlot::clear() {
    request_.reset();
    // held_ is emptied first, so one use cannot be counted off twice.
    if (held_) std::exchange(held_, nullptr)->Release();
}

Ref<Texture> TextureSlot::texture() const {
    return held_ ? held_->texture() : Ref<Texture>();
}

}  // namespace jade
