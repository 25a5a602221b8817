#pragma once

#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace tinygltf {
class Model;
}

namespace jade::gltf {

/// An entry of one of a file's lists, by an index that comes from the file.
template <class List>
auto& item(List& list, int index, std::string_view what) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) throw Error("there is no {} {}", what, index);
    return list[index];
}

std::string_view bufferView(const tinygltf::Model& model, int index);

/// An accessor's elements, of up to four components each; those it lacks are taken from `fill`.
std::vector<Vec4> readVectors(const tinygltf::Model& model, int accessor, Vec4 fill = Vec4(0));
std::vector<uint32_t> readIndices(const tinygltf::Model& model, int accessor);
std::vector<Mat4> readMatrices(const tinygltf::Model& model, int accessor);

// From the file's right-handed space to ours, by mirroring x.

inline Vec3 toPoint(Vec4 point) {
    return {-point.x, point.y, point.z};
}

/// From x, y, z, w.
inline Quat toRotation(Vec4 rotation) {
    return glm::normalize(Quat(rotation.w, rotation.x, -rotation.y, -rotation.z));
}

inline Mat4 toTransform(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0].x = -1;
    return mirror * matrix * mirror;
}

}  // namespace jade::gltf
