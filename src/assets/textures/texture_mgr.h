#pragma once

#include "assets/textures/my_texture.h"
#include "engine/base/callback.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace jade {

class LoadTask;

/// Selects the folder of a loose UI texture.
enum class TEXTURE_TYPE {
    NORMAL = 1,
    ICON,
    MAIN_UI_SKILL_ICON,
    PERSON_SKILL_PANEL_ICON,
    ACHIEVE_ICON,
    TITLE,
    FASHION_DRESS,
    MONSTER_ICON,
    VERSION_NOTICE,
    SEAL_MONSTER,
    CROEE_BATTLE,
    RIDE,
    GOD_WEAPON,
    DUPLICATE_CHALLENGE,
};

/// Loads each loose UI texture once and shares it. Panels use `showTexture` (texture_slot.h) rather than this.
class TextureMgr final : public Object {
public:
    using Handler = Callback<void(const Ref<MyTexture>&)>;

    static TextureMgr& instance();
    static std::string_view getTextureFolderBy(TEXTURE_TYPE type);

    /// Calls back once: before returning when the texture is loaded already. The receiver is counted as a user and
    /// owes a `Release`; one that has died by then is not counted. A failed load is not remembered.
    void Load(const Handler& loaded, const std::string& id, TEXTURE_TYPE type = TEXTURE_TYPE::NORMAL);

    /// Frees every texture that has no user.
    void DisposAll();

private:
    void onTextureLoaded(LoadTask& task);

    std::unordered_map<std::string, Ref<MyTexture>> myTextures_;
    std::unordered_map<std::string, std::vector<Handler>> waiting_;
};

}  // namespace jade
