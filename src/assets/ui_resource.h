#pragma once

#include <map>
#include <string>

#include "engine/base/object.h"

namespace jade {

class Atlas;
class Font;
class LoadTask;
class Node;
struct Shader;

using AtlasMap = std::map<std::string, Ref<Atlas>, std::less<>>;

/// What every layout shares. Start-up fills it, and nothing in it is ever released.
struct UIResource {
    /// An atlas that many layouts use: its key in `allCommonAtlas`, and its bundle.
    struct SharedAtlas {
        const char* key;
        const char* url;
    };
    static constexpr SharedAtlas COMMON_ATLASES[] = {
        {"common", "ui/common-res"},
        {"dialog-common", "ui/dialog-common-res"},
        {"dialog-common1", "ui/dialog-common1-res"},
        {"dialog-common2", "ui/dialog-common2-res"},
        {"dialog-common3", "ui/dialog-common3-res"},
        {"icon-common", "ui/icon-common-res"},
        {"icon-common2", "ui/icon-common2-res"},
        {"battle", "ui/battle-res"},
        {"frameAnimation", "ui/frameAnimation-res"},
    };
    /// Needed before the others, by the loading screen.
    static constexpr SharedAtlas LOAD_SCENE_ATLAS{"loadScenePanel", "ui/LoadScenePanel-res"};

    static AtlasMap allCommonAtlas;
    /// Given to every label of a layout as it loads; while it is null they keep the standard font.
    static Ref<Font> font;

    // Templates
    static Ref<Node> lifebar;
    static Ref<Node> effectText;
    static Ref<Node> playerNamePanel;
    static Ref<Node> namePanel;

    /// Files the atlas that a load of one of the bundles above has brought. A failed load leaves it out.
    static void addSharedAtlas(const LoadTask& task);

    /// These are null until the atlas has loaded.
    static Ref<Atlas> sharedAtlas(std::string_view key);
    static Ref<Atlas> common() { return sharedAtlas("common"); }
    static Ref<Atlas> dialogCommon() { return sharedAtlas("dialog-common"); }
    static Ref<Atlas> dialogCommon1() { return sharedAtlas("dialog-common1"); }
    static Ref<Atlas> dialogCommon2() { return sharedAtlas("dialog-common2"); }
    static Ref<Atlas> dialogCommon3() { return sharedAtlas("dialog-common3"); }
    static Ref<Atlas> iconCommon() { return sharedAtlas("icon-common"); }
    static Ref<Atlas> iconCommon2() { return sharedAtlas("icon-common2"); }
    static Ref<Atlas> battleAtlas() { return sharedAtlas("battle"); }
    static Ref<Atlas> frameAnimation() { return sharedAtlas("frameAnimation"); }

    /// The shaders of models: with and without holes cut by the texture's alpha.
    static const Shader* meshShader();
    static const Shader* meshShaderStandard();
    /// The shaders of textured quads, in colour and in gray. Widgets need neither: they have `setGray`.
    static const Shader* UnlitTransparentColored();
    static const Shader* UIDefaultGrey();
};

}  // namespace jade
