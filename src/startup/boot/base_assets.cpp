#include "startup/boot/base_assets.h"

#include "assets/loading/load_mgr.h"
#include "core/game_main.h"
#include "engine/scene/node.h"
#include "ui/ui_resource.h"
#include "widgets/atlas.h"

namespace jade::BaseAssets {
namespace {

constexpr std::array COMMON_ATLASES{"common",         "dialog-common", "dialog-common2", "dialog-common3", "dialog-common1",
                                    "frameAnimation", "icon-common",   "icon-common2",   "battle"};

struct BaseTemplate {
    /// One that is not below "ui/" ships in the app.
    std::string_view url;
    /// Gets the detached template, with its atlases and font bound, to keep or to clone.
    void (*use)(const Ref<Node>& loaded);
};

// In the order of loading. The blank lines between the entries let changes to neighbours merge.
const std::vector<BaseTemplate> TEMPLATES{
    // TODO(controls): "ui/PoolsUI", created once.

    // TODO(actors): "ui/LifeBar", "ui/PlayerNamePanel" and "ui/NamePanel" into UIResource; their camera sees GameLayer::LifeBar.

    // TODO(map): "ui/mapplan", kept as TiledMap's tile template.

    {"playershadow", [](const Ref<Node>& loaded) { GameMain::playershadow = loaded; }},

    // TODO(debug_overlay): "ui/DebugPanel" and "ui/SystemException" (under GameMessageUI), created inactive, into D.

    // TODO(messages): "ui/MessageUI", created once.

    // TODO(entities): "standardmesh", as the SMesh of that name in ModelLoader::standarMesh.

    // TODO(effects): "ui/EffectText" into UIResource::effectText; GameFightUI's camera sees GameLayer::LifeBar.

    // TODO(item_model): "ui/PowerUpdatePanel", created once.
};

Ref<Session> sessionEndingIn(Action done) {
    return make<Session>(unowned([done = std::move(done)] { done(); }));
}

} // namespace

void loadCommonAtlases(Action done) {
    const Ref<Session> session = sessionEndingIn(std::move(done));
    for (const char* key : COMMON_ATLASES) {
        const auto store = [key](LoadTask& task) {
            if (const Ref<Atlas> atlas = task.getResource<Atlas>()) UIResource::allCommonAtlas[key] = atlas;
        };
        GameMain::loadMgr->LoadResource(fmt::format("ui/{}-res", key), LoadType::PREFAB, unowned(store),
                                        {.session = session});
    }
}

void loadTemplates(Action done) {
    const Ref<Session> session = sessionEndingIn(std::move(done));
    for (const BaseTemplate& asset : TEMPLATES) {
        const auto store = [use = asset.use](LoadTask& task) {
            const Ref<Node> loaded = task.getResource<Node>();
            if (!loaded) return;
            UIAtlasUtils::SetTargetAtlasAndFont(loaded, UIResource::allCommonAtlas);
            use(loaded);
        };
        const auto source = asset.url.starts_with("ui/") ? ResourceType::ASSETBUNDLE : ResourceType::PREFAB;
        GameMain::loadMgr->LoadResource(std::string(asset.url), LoadType::PREFAB, unowned(store),
                                        {.session = session, .resType = source});
    }
}

} // namespace jade::BaseAssets
