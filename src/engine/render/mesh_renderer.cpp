/*
 * Supplies the mesh, the bounds and the vertex or joint data with which a mesh is drawn, rigid or
 * bent by joints. A rigid mesh that is a single blended quad is handed over as world-space
 * vertices instead. A skinned one checks its joints when it is made, measures its rest pose on
 * waking and derives its culling bounds from that, so no vertex is visited again as it moves.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/quads.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

/// How far an animation may carry a vertex beyond the rest pose, as a share of the model's longest side.
constexpr float ANIMATION_REACH = 0.75f;

}  // namespace

Bounds MeshRenderer::worldBounds() const {
    return mesh ? mesh->bounds().transformed(node()->worldMatrix()) : Bounds();
}

Mesh* MeshRenderer::meshFor(const Material& material) const {
    // Shadows, rings and the like come by the hundred; as quads they share a draw.
    const RenderState& state = material.state();
    // Quads show both sides, so a material that culls back faces keeps its mesh, and so does one
    // that does not blend.
    return mesh->isQuad() && state.blends() && !state.cullBack ? nullptr : mesh.get();
}

void MeshRenderer::appendQuads(int slot, const Viewpoint&, std::vector<QuadVertex>& vertices) const {
    // A quad mesh has one part, so a further slot would only paint the same four vertices again.
    if (slot != 0) return;
    const Color32 color = Color32::from(tint);
    for (const MeshVertex& vertex : mesh->vertices()) {
        vertices.push_back({node()->toWorld(vertex.position), vertex.uv, vertex.color * color});
    }
}

SkinnedMeshRenderer::SkinnedMeshRenderer(Ref<Mesh> mesh, std::vector<Handle<Node>> joints, Ref<BindPose> bindPose)
    : mesh_(std::move(mesh)), joints_(std::move(joints)), bindPose_(std::move(bindPose)) {
    if (joints_.empty() || joints_.size() > MAX_JOINTS || joints_.size() != bindPose_->inverseMatrices.size()) {
        throw Error("a skin needs 1 to {} joints, and a bind matrix for each", MAX_JOINTS);
    }
    for (const MeshVertex& vertex : mesh_->vertices()) {
        for (const uint8_t joint : vertex.joints) {
            // Joints of zero weight are checked as well, because later code indexes by these
            // numbers without looking.
            if (joint >= joints_.size()) throw Error("a vertex hangs on joint {} of {}", joint, joints_.size());
        }
    }
}

void SkinnedMeshRenderer::awake() {
    // A clone has its template's already.
    if (!restBounds_.empty()) return;
    std::vector<Mat4> matrices;
    const Mat4 toLocal = glm::inverse(node()->worldMatrix());
    for (size_t joint = 0; joint < joints_.size(); ++joint) matrices.push_back(toLocal * jointMatrix(joint));
    for (const MeshVertex& vertex : mesh_->vertices()) {
        // The first joint alone places the vertex here, whatever the weights; the margin in
        // `worldBounds` makes up for small differences.
        restBounds_.include(matrices[vertex.joints[0]] * Vec4(vertex.position, 1));
    }
}

void SkinnedMeshRenderer::remap(const CloneMap& map) {
    for (Handle<Node>& joint : joints_) map(joint);
}

Bounds SkinnedMeshRenderer::worldBounds() const {
    const Vec3 size = restBounds_.size();
    // A model 1 by 2 by 1 gets a margin of 1.5 on every side, and is thus 5 high for culling.
    const float reach = std::max({size.x, size.y, size.z}) * ANIMATION_REACH;
    return Bounds{restBounds_.min - reach, restBounds_.max + reach}.transformed(node()->worldMatrix());
}

Mesh* SkinnedMeshRenderer::meshFor(const Material&) const {
    return mesh_.get();
}

Mat4 SkinnedMeshRenderer::jointMatrix(size_t joint) const {
    const Node* bone = joints_[joint].get();
    // When a joint's node is gone, its vertices follow this node as if they were modelled in its
    // space.
    return bone ? bone->worldMatrix() * bindPose_->inverseMatrices[joint] : node()->worldMatrix();
}

void SkinnedMeshRenderer::appendJointRows(std::vector<Vec4>& rows) const {
    for (size_t joint = 0; joint < joints_.size(); ++joint) {
        const Mat4 matrix = jointMatrix(joint);
        // GLM stores columns first, so this picks out rows. The fourth is 0, 0, 0, 1 for such
        // transforms and is left out: joint 2 starts 6 rows after joint 0.
        for (int i = 0; i < 3; ++i) rows.push_back({matrix[0][i], matrix[1][i], matrix[2][i], matrix[3][i]});
    }
}

}  // namespace jade
