// What an entity does to the materials of its model.

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/system_const.h"
#include "core/game_main.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "scene/entity.h"
#include "scene/materials/material_utils.h"

namespace jade {
namespace {

constexpr float SEE_THROUGH_ALPHA = 0.35f;
constexpr const char* FLOW_LIGHT_FOLDER = "flowlight/";

}  // namespace

/// Loads and holds the textures of one row of client_effectstreamer.
class FlowLightTextures final : public Object {
public:
    FlowLightTextures(Ref<Row> row, Action onLoaded) : row_(std::move(row)), onLoaded_(std::move(onLoaded)) {}

    void load() {
        const std::string mask = MyJson::GetString(row_, "masktexture");
        // Counted before the first request, so the wait cannot end early if a texture comes at
        // once. With a mask the count goes 2, 1, 0.
        awaited_ = mask.empty() ? 1 : 2;
        request(flow_, MyJson::GetString(row_, "texture"));
        if (!mask.empty()) request(mask_, mask);
    }

    /// A mask that failed to load is done without.
    void applyTo(Material& material) const {
        // Without the main texture the material stays as it was.
        if (!flow_.texture()) return;
        MaterialUtils::SetFlowLight(material, flow_.texture(), mask_.texture(), MyJson::GetFloat(row_, "speed"));
    }

private:
    void request(TextureSlot& slot, const std::string& name) {
        slot.load(FLOW_LIGHT_FOLDER + name, TEXTURE_TYPE::NORMAL, {this, &FlowLightTextures::onArrived});
    }

    void onArrived() {
        // A failed load counts as an arrival as well, so a missing mask does not hold back the
        // main texture.
        if (--awaited_ == 0) onLoaded_();
    }

    Ref<Row> row_;
    Action onLoaded_;
    TextureSlot flow_;
    TextureSlot mask_;
    int awaited_ = 0;
};

int Entity::getFlowLightID(const Ref<Row>& effectData) const {
    return MyJson::GetInt(effectData, "effectstreamer");
}

void Entity::setFlowLight(int flowLightID) {
    flowLightID_ = flowLightID;
    // Before the model is ready the id is only stored; afterReady then binds it through
    // setFlowLightID.
    if (isReady_) bindFlowLight();
}

void Entity::setFlowLightID() {
    if (flowLightID_ == -1) {
        const Ref<Row> data = getEffectData();
        const int chosen = data ? getFlowLightID(data) : 0;
        // The id stays -1 here, so the table is asked again next time. Another value is stored and
        // used from then on, until setFlowLight or tearDown changes it.
        if (chosen == 0) return;
        flowLightID_ = chosen;
    }
    if (isReady_) bindFlowLight();
}

void Entity::bindFlowLight() {
    // Tables say 0 for no flow light, and panels pass that on.
    if (flowLightID_ == 0) return;
    if (flowLightID_ == -1) return logError("{}流光ID：{}", typeID, flowLightID_);
    const Ref<Row> row = DBUtils::GetFlowLightData(flowLightID_);
    // A table or a model that names a flow light which the content lacks is the content's fault.
    if (!row) return reportFault(fmt::format("{}流光Data没有：{}", typeID, flowLightID_));
    if (MyJson::GetString(row, "texture").empty()) {
        return reportFault(fmt::format("{}流光贴图为空：{}", typeID, flowLightID_));
    }
    // Stored in the member before load, because applyFlowLight reads it from there. An earlier set
    // of textures is replaced.
    flowLight_ = make<FlowLightTextures>(row, Action(this, &Entity::applyFlowLight));
    flowLight_->load();
}

void Entity::applyFlowLight() {
    // The model may have been given back while the textures loaded, so the renderer is tested on
    // arrival.
    if (meshRender_) flowLight_->applyTo(*meshRender_->material());
}

void Entity::SetShader(std::string_view shaderName) {
    if (shaderName.empty() || !meshRender_) return;
    const Shader* shader = Shader::find(shaderName);
    if (!shader) return reportFault(fmt::format("{}: there is no shader \"{}\"", getName(), shaderName));
    meshRender_->material()->setShader(shader);
    // Returning to the standard shader binds the flow light again; other shaders go without this
    // step.
    if (shaderName == SystemConst::SHADER_STANDARD) setFlowLightID();
}

void Entity::setOverLapping(bool overlapping) {
    // Kept even without a model, so that onSMeshReady can apply it later.
    isOverLapping_ = overlapping;
    if (!isReady_ || !meshRender_) return;
    // Saved on the first call only: a second call with true would otherwise save the see-through
    // shader as the model's own.
    if (overlapping && !sourceShader_) sourceShader_ = meshRender_->material()->shader();
    // Ending the effect takes the saved shader and forgets it. If none was saved the result is
    // null, and the materials are left untouched.
    const Shader* shader = overlapping ? GameMain::overLappingShader : std::exchange(sourceShader_, nullptr);
    const Ref<Node> model = GetMesh();
    if (!shader || !model) return;
    // Each skinned renderer below the node gets the same shader, both on the way in and on the way
    // back.
    for (const Ref<SkinnedMeshRenderer>& renderer : model->getAllInChildren<SkinnedMeshRenderer>()) {
        renderer->material()->setShader(shader);
        renderer->material()->setFloat("_Alpha", overlapping ? SEE_THROUGH_ALPHA : 1);
    }
}

}  // namespace jade
