#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"

namespace tinygltf {
class Model;
struct Animation;
struct Mesh;
}  // namespace tinygltf

namespace jade {
class AnimationClip;
class Mesh;
}  // namespace jade

namespace jade::gltf {

/// Each primitive becomes a part.
Ref<Mesh> readMesh(const tinygltf::Model& model, const tinygltf::Mesh& mesh);

/// `paths` gives each of the file's nodes its path below the root; empty for one that is not in the scene.
Ref<AnimationClip> readClip(const tinygltf::Model& model, const tinygltf::Animation& animation,
                            const std::vector<std::string>& paths);

}  // namespace jade::gltf
