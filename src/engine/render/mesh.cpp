/*
 * Makes the vertex and index lists of the stock shapes, and works out what drawing code later asks
 * of any mesh. A request for a shape looks in a static table; on a miss a builder collects squares
 * or rings of quads, and its lists are moved into a new mesh that stays in the table. The
 * constructor then settles the parts, bounds and flags once, which holds because the triangles
 * never change afterwards.
 */
#include "engine/render/mesh.h"

#include <glm/gtc/constants.hpp>

namespace jade {
namespace {

constexpr int ROUND_SEGMENTS = 24;

struct MeshBuilder {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    /// A unit square as seen from its front, where `right` and `up` are its picture's.
    void addSquare(Vec3 center, Vec3 right, Vec3 up) {
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const Vec2& corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
            vertices.push_back(
                {center + right * (corner.x - 0.5f) + up * (0.5f - corner.y), glm::cross(up, right), corner});
        }
        // The corners run bottom left, bottom right, top right, top left, since v grows downwards.
        // A lone square therefore gets the indices 0, 1, 2, 0, 2, 3 that the constructor
        // recognises as a quad.
        addQuad(first, first + 1, first + 2, first + 3);
    }

    /// A surface around y. `profile` gives, from the top (0) to the bottom (1), the radius and height in x and y and
    /// the normal's outward and upward parts in z and w.
    void addLathe(int rings, Vec4 (*profile)(float v)) {
        for (int ring = 0; ring <= rings; ++ring) {
            // The last column repeats the first with u = 1 instead of 0, so that the picture
            // closes at the seam. A ring has 25 vertices.
            for (int segment = 0; segment <= ROUND_SEGMENTS; ++segment) {
                const Vec2 uv = Vec2(segment, ring) / Vec2(ROUND_SEGMENTS, rings);
                const float angle = uv.x * glm::two_pi<float>();
                const Vec3 out(std::cos(angle), 0, std::sin(angle));
                const Vec4 at = profile(uv.y);
                vertices.push_back({out * at.x + Vec3(0, at.y, 0), out * at.z + Vec3(0, at.w, 0), uv});
                if (ring == 0 || segment == 0) continue;
                const auto last = static_cast<uint32_t>(vertices.size() - 1);
                // The vertex above is 25 back. The first quad comes at vertex 26 and joins 25, 26,
                // 1 and 0.
                addQuad(last - 1, last, last - ROUND_SEGMENTS - 1, last - ROUND_SEGMENTS - 2);
            }
        }
    }

    void addQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
};

Ref<Mesh> build(MeshShape shape) {
    const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    MeshBuilder builder;
    switch (shape) {
        case MeshShape::Quad: builder.addSquare({}, x, y); break;
        case MeshShape::Plane: builder.addSquare({}, -x, -z); break;
        case MeshShape::Cube:
            for (const auto& [right, up] : {std::pair(x, y), {-x, y}, {z, y}, {-z, y}, {x, z}, {x, -z}}) {
                // The normal also tells where the face lies: half a unit out along it.
                builder.addSquare(glm::cross(up, right) * 0.5f, right, up);
            }
            break;
        case MeshShape::Sphere:
            builder.addLathe(ROUND_SEGMENTS / 2, [](float v) {
                const Vec2 normal(std::sin(v * glm::pi<float>()), std::cos(v * glm::pi<float>()));
                return Vec4(normal * 0.5f, normal);
            });
            break;
        case MeshShape::Cylinder: builder.addLathe(1, [](float v) { return Vec4(0.5f, 1 - v, 1, 0); }); break;
    }
    return make<Mesh>(std::move(builder.vertices), std::move(builder.indices));
}

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<MeshPart> parts)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), parts_(std::move(parts)) {
    if (parts_.empty()) parts_.push_back({0, static_cast<uint32_t>(indices_.size())});
    for (const MeshVertex& vertex : vertices_) {
        bounds_.include(vertex.position);
        // 255 is the full share, so a smaller first weight means that other joints pull too.
        blendsJoints_ |= vertex.weights[0] != UINT8_MAX;
    }
    quad_ = vertices_.size() == 4 && parts_.size() == 1 && indices_ == std::vector<uint32_t>{0, 1, 2, 0, 2, 3};
}

Ref<Mesh> Mesh::shape(MeshShape shape) {
    // Sized by the last enumerator, so a new shape has to go before `Cylinder` or change this
    // line.
    static Ref<Mesh> shapes[static_cast<int>(MeshShape::Cylinder) + 1];
    Ref<Mesh>& mesh = shapes[static_cast<int>(shape)];
    if (!mesh) mesh = build(shape);
    return mesh;
}

}  // namespace jade
