#pragma once

#include "engine/render/drawable.h"

namespace jade {

/// Draws a mesh where its node is.
class MeshRenderer : public Cloned<MeshRenderer, Drawable> {
public:
    Ref<Mesh> mesh;

protected:
    Bounds worldBounds() const override;
    Mesh* meshFor(const Material& material) const override;
    void appendQuads(int slot, const Viewpoint& view, std::vector<QuadVertex>& vertices) const override;
};

/// For each joint, from the mesh's space to the joint's in the pose in which the mesh was modelled.
struct BindPose : Object {
    std::vector<Mat4> inverseMatrices;
};

/// Draws a mesh bent by the nodes that are its joints. The bending happens on the GPU.
class SkinnedMeshRenderer : public Cloned<SkinnedMeshRenderer, Drawable> {
public:
    static constexpr size_t MAX_JOINTS = 64;

    /// There is one matrix in `bindPose` for each of at most `MAX_JOINTS` joints.
    SkinnedMeshRenderer(Ref<Mesh> mesh, std::vector<Handle<Node>> joints, Ref<BindPose> bindPose);

    const Ref<Mesh>& mesh() const { return mesh_; }
    /// The mesh in the pose that its joints had when this was made, in the space of this node.
    const Bounds& restBounds() const { return restBounds_; }

protected:
    void awake() override;
    void remap(const CloneMap& map) override;
    Bounds worldBounds() const override;
    Mesh* meshFor(const Material&) const override;
    void appendJointRows(std::vector<Vec4>& rows) const override;

private:
    Mat4 jointMatrix(size_t joint) const;

    Ref<Mesh> mesh_;
    std::vector<Handle<Node>> joints_;
    Ref<BindPose> bindPose_;
    Bounds restBounds_;
};

}  // namespace jade
