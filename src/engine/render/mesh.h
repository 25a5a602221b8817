#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/render/bounds.h"
#include "engine/render/color.h"
#include "engine/render/gl/gl_object.h"

namespace jade {

struct MeshVertex {
    Vec3 position;
    /// Zero leaves the vertex unlit.
    Vec3 normal;
    Vec2 uv;
    Color32 color;
    std::array<uint8_t, 4> joints{};
    /// Shares of 255.
    std::array<uint8_t, 4> weights{255, 0, 0, 0};
};

/// The triangles that one material slot draws.
struct MeshPart {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

enum class MeshShape { Quad, Plane, Cube, Sphere, Cylinder };

/// Triangles that never change, shared by all who draw them. Their fronts run counter-clockwise on the screen.
class Mesh : public Object {
public:
    /// Without `parts`, all triangles are one part.
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<MeshPart> parts = {});

    /// One unit wide. `Quad` lies in x and y, facing -z. `Plane` lies in x and z with its picture's top towards -z and
    /// its left towards +x. `Cylinder` is open and stands on the origin.
    static Ref<Mesh> shape(MeshShape shape);

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<MeshPart>& parts() const { return parts_; }
    const Bounds& bounds() const { return bounds_; }
    /// Whether it is one quad, its vertices in order around it.
    bool isQuad() const { return quad_; }
    /// Whether any vertex hangs on more than its first joint.
    bool blendsJoints() const { return blendsJoints_; }

private:
    friend class Gpu;

    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<MeshPart> parts_;
    Bounds bounds_;
    bool quad_ = false;
    bool blendsJoints_ = false;
    GlObject vertexBuffer_{GlObject::Kind::Buffer};
    GlObject indexBuffer_{GlObject::Kind::Buffer};
    GlObject layout_{GlObject::Kind::VertexArray};
};

}  // namespace jade
