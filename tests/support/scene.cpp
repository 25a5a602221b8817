#include "support/scene.h"

#include "assets/loading/load_mgr.h"
#include "assets/ui_resource.h"
#include "core/constants/system_const.h"
#include "core/game_main.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/shader.h"
#include "engine/scene/node.h"
#include "scene/effects/effect_mgr.h"
#include "scene/materials/shader_type.h"
#include "scene/model_loader.h"
#include "scene/smesh.h"
#include "support/assets.h"

namespace jade::test {

void startScene() {
    if (GameMain::effectMgr) return;
    startAssets();
    // This one root speaks for the whole group: when it exists, the other roots, the shader and
    // ShaderType are left as they are.
    if (!GameMain::RootEffectPool) {
        GameMain::RootEffectPool = Node::create("RootEffectPool");
        GameMain::RootUIActor = Node::create("RootUIActor");
        GameMain::GameActorUI = Node::create("GameActorUI");
        GameMain::overLappingShader = Shader::find(SystemConst::SHADER_STANDARD);
        ShaderType::Init();
    }
    GameMain::effectMgr = make<EffectMgr>();
    ModelLoader::instance = GameMain::modelLoader = make<ModelLoader>();

    const auto keepStandIn = [](LoadTask& task) {
        ModelLoader::standarMesh = make<SMesh>(SMesh::STANDARD_MESH, task.getResource<Node>());
    };
    const auto keepText = [](LoadTask& task) { UIResource::effectText = task.getResource<Node>(); };
    GameMain::loadMgr->LoadResource(SMesh::STANDARD_MESH, LoadType::PREFAB, unowned(keepStandIn),
                                    {.resType = ResourceType::PREFAB});
    GameMain::loadMgr->LoadResource("ui/EffectText", LoadType::PREFAB, unowned(keepText));
    finishLoads();
}

void addEffect(const std::string& id, const std::string& elements) {
    // The bundle holds one file named after the effect: the id "fire" gives "fire.prefab".
    addBundle(EffectMgr::EFFECT_FOLDER + id, {{id + ".prefab", "<template>" + elements + "</template>"}});
}

void finishModels(int count) {
    finishLoads();
    // Runs one step more than there are models, so a count of 3 advances 4 steps, or 80 ms.
    FrameLoop::advance((count + 1) * Clock::FIXED_STEP_MS);
}

}  // namespace jade::test
