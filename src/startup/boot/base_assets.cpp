/*
 * Loads the atlases and templates that the game shares, as two batches that each end in the
 * caller's callback. A batch hands one Session to its loads, and the session runs the callback
 * once they have ended. The templates come from a table that pairs a url with a function, which
 * either keeps the loaded node in a static field or builds an object from it. The atlas batch has
 * to end before the template batch starts, because each loaded template is bound to
 * `UIResource::allCommonAtlas`.
 */
#include "startup/boot/base_assets.h"

#include "assets/loading/load_mgr.h"
#include "assets/ui_atlas_utils.h"
#include "core/game_main.h"
#include "engine/scene/node.h"
#include "hud/debug/debug_panel.h"
#include "hud/notices/power_update_panel.h"
#include "scene/model_loader.h"
#include "scene/smesh.h"
#include "social/messages/message_floats.h"
#include "social/messages/message_logic.h"
#include "ui/controls/pools_ui.h"
#include "world/scene/map_thunk.h"

namespace jade::BaseAssets {
namespace {

struct BaseTemplate {
    /// One that is not below "ui/" ships in the app.
    std::string_view url;
    /// Gets the detached template, with its atlases and font bound, to keep or to clone.
    void (*use)(const Ref<Node>& loaded);
};

// In the order of loading. The blank lines between the entries let changes to neighbours merge.
const std::vector<BaseTemplate> TEMPLATES{
    {"ui/PoolsUI",
     [](const Ref<Node>& loaded) {
         // The component goes on a clone, so the loaded node itself stays as it came. An existing
         // instance is kept.
         if (!PoolsUI::Instance) loaded->clone()->add<PoolsUI>();
     }},

    {"ui/LifeBar", [](const Ref<Node>& loaded) { UIResource::lifebar = loaded; }},
    {"ui/PlayerNamePanel", [](const Ref<Node>& loaded) { UIResource::playerNamePanel = loaded; }},
    {"ui/NamePanel", [](const Ref<Node>& loaded) { UIResource::namePanel = loaded; }},

    {"ui/mapplan", [](const Ref<Node>& loaded) { MapThunk::tileTemplate = loaded; }},

    {"playershadow", [](const Ref<Node>& loaded) { GameMain::playershadow = loaded; }},

    {"ui/DebugPanel",
     [](const Ref<Node>& loaded) {
         if (!D::debugPanel) DebugPanel::create(loaded);
     }},

    {"ui/SystemException",
     [](const Ref<Node>& loaded) {
         if (!D::systemPanel) SystemException::create(loaded);
     }},

    {"ui/MessageUI",
     [](const Ref<Node>& loaded) {
         // `messageGain` stands for the message UI as a whole: once it is set, nothing is created
         // again.
         if (!MessageLogic::messageGain) createMessageUI(loaded);
     }},

    {SMesh::STANDARD_MESH,
     [](const Ref<Node>& loaded) { ModelLoader::standarMesh = make<SMesh>(SMesh::STANDARD_MESH, loaded); }},

    {"ui/EffectText", [](const Ref<Node>& loaded) { UIResource::effectText = loaded; }},

    {"ui/PowerUpdatePanel",
     [](const Ref<Node>& loaded) {
         if (!PowerUpdatePanel::instance) PowerUpdatePanel::create(loaded);
     }},
};

// The handler owns `done`, since the function that started the batch has returned long before the
// last load ends.
Ref<Session> sessionEndingIn(Action done) {
    return make<Session>(unowned([done = std::move(done)] { done(); }));
}

}  // namespace

void loadCommonAtlases(Action done) {
    const Ref<Session> session = sessionEndingIn(std::move(done));
    for (const UIResource::SharedAtlas& atlas : UIResource::COMMON_ATLASES) {
        GameMain::loadMgr->LoadResource(atlas.url, LoadType::PREFAB, unowned(&UIResource::addSharedAtlas),
                                        {.session = session});
    }
}

void loadTemplates(Action done) {
    const Ref<Session> session = sessionEndingIn(std::move(done));
    for (const BaseTemplate& asset : TEMPLATES) {
        // Captures the function pointer by value, because the task ends after the loop variable is
        // gone.
        const auto store = [use = asset.use](LoadTask& task) {
            const Ref<Node> loaded = task.getResource<Node>();
            // A template that failed to load is skipped, and whatever its function would have set
            // keeps its old value.
            if (!loaded) return;
            // Must come before `use`, which may clone the node at once: the clones then carry the
            // atlases and the font already.
            UIAtlasUtils::SetTargetAtlasAndFont(loaded, UIResource::allCommonAtlas);
            use(loaded);
        };
        // "ui/LifeBar" is thus looked for in an asset bundle, "playershadow" as a prefab.
        const auto source = asset.url.starts_with("ui/") ? ResourceType::ASSETBUNDLE : ResourceType::PREFAB;
        GameMain::loadMgr->LoadResource(std::string(asset.url), LoadType::PREFAB, unowned(store),
                                        {.session = session, .resType = source});
    }
}

}  // namespace jade::BaseAssets
