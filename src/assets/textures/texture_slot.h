#pragma once

#include "assets/textures/texture_mgr.h"

namespace jade {

class TextureWidget;

/// Loads a loose texture into a widget. Only the one last asked for is ever shown, and it is released when the widget
/// gets another or is destroyed. The widget keeps its picture until the new one arrives, and is empty after a failure
/// or for an empty id. `onShown` runs once the load has ended, unless another was asked for meanwhile.
void showTexture(TextureWidget& widget, const std::string& id, TEXTURE_TYPE type = TEXTURE_TYPE::NORMAL,
                 Action onShown = {});
/// Empties the widget, and drops what it waits for.
void clearTexture(TextureWidget& widget);

/// The same for anything but a widget: a member that holds one shared texture at a time.
class TextureSlot {
public:
    /// Gets null after a failure.
    using Handler = Callback<void(const Ref<Texture>&)>;

    TextureSlot();
    TextureSlot(const TextureSlot&) = delete;
    TextureSlot& operator=(const TextureSlot&) = delete;
    ~TextureSlot();

    /// Calls back once, at once for a loaded texture; never when another load() or clear() comes first.
    void load(const std::string& id, TEXTURE_TYPE type, Handler onLoaded);
    void clear();

    /// Null until a load has succeeded.
    Ref<Texture> texture() const;

private:
    void receive(const Ref<MyTexture>& texture, const Handler& onLoaded);

    /// Owns the callback of the load in flight; dropping it cancels that.
    Ref<Object> request_;
    Ref<MyTexture> held_;
};

}  // namespace jade
