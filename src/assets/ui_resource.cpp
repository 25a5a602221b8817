/*
 * Stores the shared atlases and templates and looks them up. addSharedAtlas() compares the url of
 * a finished load with the known bundles and files the atlas under the matching key, which
 * sharedAtlas() later reads. The shaders are not stored but found by name at each call.
 */
#include "assets/ui_resource.h"

#include "assets/loading/load_task.h"
#include "core/constants/system_const.h"
#include "engine/render/shader.h"
#include "widgets/atlas.h"

namespace jade {

AtlasMap UIResource::allCommonAtlas;
Ref<Font> UIResource::font;
Ref<Node> UIResource::lifebar;
Ref<Node> UIResource::effectText;
Ref<Node> UIResource::playerNamePanel;
Ref<Node> UIResource::namePanel;

void UIResource::addSharedAtlas(const LoadTask& task) {
    const Ref<Atlas> atlas = task.getResource<Atlas>();
    if (!atlas) return;
    if (task.rurl == LOAD_SCENE_ATLAS.url) allCommonAtlas[LOAD_SCENE_ATLAS.key] = atlas;
    // A load of "ui/battle-res" is filed under "battle". An atlas whose url matches no entry is
    // ignored, and a repeated load replaces the earlier one.
    for (const SharedAtlas& shared : COMMON_ATLASES) {
        if (task.rurl == shared.url) allCommonAtlas[shared.key] = atlas;
    }
}

Ref<Atlas> UIResource::sharedAtlas(std::string_view key) {
    // The map's std::less<> lets it search by string_view without building a string.
    const auto found = allCommonAtlas.find(key);
    return found == allCommonAtlas.end() ? nullptr : found->second;
}

const Shader* UIResource::meshShader() {
    return Shader::find(SystemConst::SHADER_STANDARD_Alpha_Test);
}

const Shader* UIResource::meshShaderStandard() {
    return Shader::find(SystemConst::SHADER_STANDARD);
}

const Shader* UIResource::UnlitTransparentColored() {
    return Shader::find("Tavel/Unlit/Transparent Colored");
}

const Shader* UIResource::UIDefaultGrey() {
    return Shader::find("Tavel/UI/Default Grey");
}

}  // namespace jade
