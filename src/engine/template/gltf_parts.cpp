/*
 * Builds engine meshes and animation clips from a parsed glTF model. `readMesh` reads each
 * primitive on its own, computes normals where there are none, and appends it to common lists of
 * vertices and indices as one `MeshPart`. `readClip` gathers the channels of a node into one track
 * and chooses the wrap mode once the tracks are filled. Positions and rotations pass through
 * `toPoint` and `toRotation` on the way, which mirror x; code here that depends on handedness has
 * to allow for that.
 */
#include "engine/template/gltf_parts.h"

#include <tiny_gltf.h>

#include <numeric>

#include "engine/anim/animation_clip.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/template/gltf_data.h"

namespace jade::gltf {
namespace {

// Used both as a distance and as the shortfall of a quaternion's dot product from 1.
constexpr float SAME_POSE = 1e-3f;

/// Empty when the primitive lacks the attribute.
std::vector<Vec4> readAttribute(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                                const std::string& name, Vec4 fill = Vec4(0)) {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? std::vector<Vec4>() : readVectors(model, found->second, fill);
}

/// Rounds the weights to bytes that add up to exactly 255, or the vertex would drift as the model moves.
void setSkin(MeshVertex& vertex, Vec4 joints, Vec4 weights) {
    weights = glm::max(weights, 0.0f);
    const float sum = weights.x + weights.y + weights.z + weights.w;
    // Weights that are all zero or not finite cannot be scaled to a sum of 1, so the vertex keeps
    // the skin it was created with.
    if (sum <= 0 || !std::isfinite(sum)) return;
    int left = UINT8_MAX;
    // Runs backwards so that the first weight takes what rounding down left over: 0.5, 0.25, 0.25,
    // 0 gives 0, 63 and 63 from the end, and then 255 - 126 = 129. As the others are only rounded
    // down, the remainder cannot fall below zero.
    for (int i = 3; i >= 0; --i) {
        vertex.weights[i] = static_cast<uint8_t>(i == 0 ? left : static_cast<int>(weights[i] / sum * UINT8_MAX));
        // Joints are stored as bytes, so indices end at 255. A joint without weight is set to 0,
        // which keeps stray indices out of the vertex.
        vertex.joints[i] = static_cast<uint8_t>(vertex.weights[i] ? std::clamp<float>(joints[i], 0, UINT8_MAX) : 0);
        left -= vertex.weights[i];
    }
}

std::vector<MeshVertex> readVertices(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
    const auto positions = readAttribute(model, primitive, "POSITION");
    const auto normals = readAttribute(model, primitive, "NORMAL");
    const auto uvs = readAttribute(model, primitive, "TEXCOORD_0");
    // Colours of three components get an alpha of 1 from the fill.
    const auto colors = readAttribute(model, primitive, "COLOR_0", Vec4(1));
    const auto joints = readAttribute(model, primitive, "JOINTS_0");
    const auto weights = readAttribute(model, primitive, "WEIGHTS_0");
    // The positions decide the number of vertices. Other attributes may be absent or shorter; the
    // vertices they do not reach keep their defaults.
    std::vector<MeshVertex> vertices(positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        MeshVertex& vertex = vertices[i];
        vertex.position = toPoint(positions[i]);
        if (i < normals.size()) vertex.normal = toPoint(normals[i]);
        if (i < uvs.size()) vertex.uv = uvs[i];
        if (i < colors.size()) vertex.color = Color32::from(colors[i]);
        if (i < joints.size() && i < weights.size()) setSkin(vertex, joints[i], weights[i]);
    }
    return vertices;
}

std::vector<uint32_t> readTriangles(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                                    size_t vertexCount) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("a primitive is not made of triangles");
    // A primitive without indices uses its vertices in order, three to a triangle.
    std::vector<uint32_t> indices(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
    if (primitive.indices >= 0) indices = readIndices(model, primitive.indices);
    // Drops an unfinished last triangle, 8 indices becoming 6, as `computeNormals` takes three at
    // a time.
    indices.resize(indices.size() / 3 * 3);
    // `computeNormals` and the merging in `readMesh` use the indices unchecked, so they rely on
    // this test.
    for (const uint32_t index : indices) {
        if (index >= vertexCount) throw Error("a triangle uses vertex {} of {}", index, vertexCount);
    }
    return indices;
}

// Adds the normal of each triangle to its corners, so shared vertices come out smooth. The cross
// products are not normalized: their length is twice the area, which gives large triangles more
// say. The normals have to be zero at the start, so this is only for primitives that bring none.
void computeNormals(std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices) {
    for (size_t i = 0; i < indices.size(); i += 3) {
        MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // The factors stand in the reverse of the usual order for counter-clockwise triangles,
        // because mirroring x has turned the winding round while the indices stayed as they were.
        const Vec3 normal = glm::cross(c.position - a.position, b.position - a.position);
        for (MeshVertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (MeshVertex& vertex : vertices) vertex.normal = directionOf(vertex.normal, Vec3());
}

/// Splines are followed from key to key in straight lines.
template <class T>
Curve<T> readCurve(const tinygltf::Model& model, const tinygltf::AnimationSampler& sampler, T (*convert)(Vec4)) {
    const std::vector<Vec4> times = readVectors(model, sampler.input);
    const std::vector<Vec4> values = readVectors(model, sampler.output);
    // A cubic spline stores an incoming tangent, the value and an outgoing tangent for each key.
    const size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    if (values.size() != times.size() * valuesPerKey) throw Error("an animation has not one value for each time");
    const bool steps = sampler.interpolation == "STEP";
    Curve<T> curve;
    for (size_t i = 0; i < times.size(); ++i) {
        if (times[i].x < curve.endTime()) throw Error("an animation's times go backwards");
        // A step holds the old value up to the new time and then jumps: a at 0 and b at 1 become a
        // at 0, a at 1 and b at 1. This depends on equal times being allowed.
        if (steps && i > 0) curve.keys.push_back({times[i].x, curve.keys.back().value});
        // The index picks the middle one of three, 3 / 2 = 1, or the only one, 1 / 2 = 0.
        curve.keys.push_back({times[i].x, convert(values[i * valuesPerKey + valuesPerKey / 2])});
    }
    return curve;
}

bool endsAsItBegins(const AnimationTrack& track) {
    const auto closes = [](const Curve<Vec3>& curve) {
        return glm::distance(curve.at(0), curve.at(curve.endTime())) < SAME_POSE;
    };
    // A quaternion and its negative are the same rotation, hence the absolute value.
    return closes(track.position) && closes(track.scale) &&
           std::abs(glm::dot(track.rotation.at(0), track.rotation.at(track.endTime()))) > 1 - SAME_POSE;
}

// An explicit "wrap" in the extras of the animation wins. Otherwise the clip loops if each track
// returns to its first pose, and plays once if a single one does not.
WrapMode wrapOf(const tinygltf::Animation& animation, const std::vector<AnimationTrack>& tracks) {
    if (!animation.extras.Has("wrap")) {
        return std::all_of(tracks.begin(), tracks.end(), endsAsItBegins) ? WrapMode::Loop : WrapMode::Once;
    }
    const std::string& wrap = animation.extras.Get("wrap").Get<std::string>();
    if (wrap == "once") return WrapMode::Once;
    if (wrap == "loop") return WrapMode::Loop;
    if (wrap == "pingpong") return WrapMode::PingPong;
    throw Error("clip \"{}\" has the unknown wrap \"{}\"", animation.name, wrap);
}

}  // namespace

Ref<Mesh> readMesh(const tinygltf::Model& model, const tinygltf::Mesh& mesh) {
    std::vector<MeshVertex> allVertices;
    std::vector<uint32_t> allIndices;
    std::vector<MeshPart> parts;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        std::vector<MeshVertex> vertices = readVertices(model, primitive);
        const std::vector<uint32_t> indices = readTriangles(model, primitive, vertices.size());
        if (!primitive.attributes.contains("NORMAL")) computeNormals(vertices, indices);
        // Recorded before the indices are appended, so that the current size is where the part
        // begins.
        parts.push_back({static_cast<uint32_t>(allIndices.size()), static_cast<uint32_t>(indices.size())});
        // Indices count from the start of their primitive, so they are shifted by the vertices
        // already merged: after 100 vertices, index 2 becomes 102. The vertices must therefore be
        // appended after this loop.
        for (const uint32_t index : indices) allIndices.push_back(static_cast<uint32_t>(allVertices.size()) + index);
        allVertices.insert(allVertices.end(), vertices.begin(), vertices.end());
    }
    if (allVertices.empty()) throw Error("mesh \"{}\" is empty", mesh.name);
    return make<Mesh>(std::move(allVertices), std::move(allIndices), std::move(parts));
}

// `paths` gives the path of each node by its index in the file. Channels of a node with an empty
// path are left out.
Ref<AnimationClip> readClip(const tinygltf::Model& model, const tinygltf::Animation& animation,
                            const std::vector<std::string>& paths) {
    std::vector<AnimationTrack> tracks;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const std::string& path = item(paths, channel.target_node, "node");
        if (path.empty()) continue;
        auto track = std::find_if(tracks.begin(), tracks.end(), [&](const auto& known) { return known.path == path; });
        // The list may move when it grows, so the iterator is taken anew from `insert`.
        if (track == tracks.end()) track = tracks.insert(track, {path});
        const tinygltf::AnimationSampler& sampler = item(animation.samplers, channel.sampler, "sampler");
        if (channel.target_path == "translation") {
            track->position = readCurve(model, sampler, toPoint);
        } else if (channel.target_path == "rotation") {
            track->rotation = readCurve(model, sampler, toRotation);
        } else if (channel.target_path == "scale") {
            track->scale = readCurve<Vec3>(model, sampler, [](Vec4 scale) { return Vec3(scale); });
        }
    }
    // Worked out before the tracks are moved away; as an argument of the call below it could see
    // an empty list.
    const WrapMode wrap = wrapOf(animation, tracks);
    return make<AnimationClip>(std::move(tracks), wrap);
}

}  // namespace jade::gltf
