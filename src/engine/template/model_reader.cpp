/*
 * Turns the bytes of a binary glTF file into a detached tree of nodes with renderers, materials,
 * clips and a collider. The work has two stages: `parse` fills a tinygltf model from the bytes,
 * and `ModelBuilder` walks that model. The builder first makes the nodes of the scene with their
 * paths, because skins refer to nodes by index and clips are read with those paths. Meshes,
 * materials and textures are built when first needed and kept in maps by their index in the file,
 * so that several users share one object. Both forms of `readModel` wrap whatever goes wrong in an
 * `Error` that carries the model's name.
 */
#include "engine/template/model_reader.h"

#include <tiny_gltf.h>

#include "engine/anim/animation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/template/gltf_data.h"
#include "engine/template/gltf_parts.h"

namespace jade {
namespace {

using gltf::item;

constexpr std::string_view DEFAULT_SHADER = "Tavel/Mesh/MeshStandard";
constexpr std::string_view TWO_SIDED_SHADER = "Tavel/Mesh/MeshStandarAlphaTestR";
// Bounds the recursion of `addNode`, so that a very long chain of nodes gives an error instead of
// using up the stack. The scene's own nodes are at depth 0.
constexpr int MAX_DEPTH = 128;

tinygltf::Model parse(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    // A model may not name files, and its pictures are decoded only when a material uses them.
    parser.SetFsCallbacks({});
    // Reporting success without storing pixels lets the parser go on. The image still knows its
    // buffer view, and `readTexture` decodes from there.
    parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                             void*) { return true; },
                          nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        // Keeps the first line of the parser's message. Without a line break `find` gives `npos`,
        // and `substr` then takes the whole text.
        throw Error("{}", error.substr(0, error.find('\n')));
    }
    return model;
}

// Overwrites the components of `vector` for which there are numbers, beginning at `first`, and
// leaves the others as passed in. An empty list therefore gives the default unchanged, and a
// translation of {1, 2, 3} over Vec4(0) gives (1, 2, 3, 0).
Vec4 toVector(const std::vector<double>& numbers, Vec4 vector, size_t first = 0) {
    for (int i = 0; i < Vec4::length() && first + i < numbers.size(); ++i) {
        vector[i] = static_cast<float>(numbers[first + i]);
    }
    return vector;
}

void place(Node& node, const tinygltf::Node& source) {
    // A glTF node holds either a matrix or separate translation, rotation and scale. Parts that
    // are left out get the defaults here: no movement, the identity quaternion with w last, and a
    // scale of 1.
    if (source.matrix.empty()) {
        node.setLocalTransform(gltf::toPoint(toVector(source.translation, Vec4(0))),
                               gltf::toRotation(toVector(source.rotation, {0, 0, 0, 1})),
                               toVector(source.scale, Vec4(1)));
        return;
    }
    Mat4 matrix(1);
    for (int column = 0; column < Mat4::length(); ++column) {
        // The 16 numbers are stored column by column, so column 1 starts at number 4 and column 3,
        // the translation, at number 12.
        matrix[column] = toVector(source.matrix, matrix[column], column * Vec4::length());
    }
    matrix = gltf::toTransform(matrix);
    // A negative determinant means that the matrix mirrors, which no rotation can express. The
    // sign goes into the x scale, because the rotation below is taken from columns 2 and 1 and
    // never looks at column 0. For a diagonal of (-2, 1, 1) the determinant is -2 and the scale
    // becomes (-2, 1, 1).
    const float handedness = glm::determinant(matrix) < 0 ? -1 : 1;
    const Vec3 scale(glm::length(matrix[0]) * handedness, glm::length(matrix[1]), glm::length(matrix[2]));
    node.setLocalTransform(matrix[3], lookRotation(matrix[2], matrix[1]), scale);
}

class ModelBuilder {
public:
    // Keeps a reference to `model`, which has to outlive the builder. `nodes_` and `paths_` get
    // their full size here, so that they can be indexed like the file's nodes.
    ModelBuilder(const tinygltf::Model& model, const std::string& name)
        : model_(model), root_(Node::createDetached(name)), nodes_(model.nodes.size()), paths_(model.nodes.size()) {}

    Ref<Node> build() {
        // `defaultScene` is -1 when the file names none; the first scene is taken then.
        const tinygltf::Scene& scene = item(model_.scenes, std::max(model_.defaultScene, 0), "scene");
        for (const int index : scene.nodes) addNode(index, root_, "", 0);
        // A separate pass after the whole tree exists, since a skin's joints may be nodes that
        // come later than the one that wears it. Entries that are still null belong to nodes
        // outside the scene and are skipped.
        for (size_t i = 0; i < nodes_.size(); ++i) {
            if (nodes_[i] && model_.nodes[i].mesh >= 0) addRenderer(*nodes_[i], model_.nodes[i]);
        }
        for (const tinygltf::Animation& animation : model_.animations) {
            // Called inside the loop, so a model without animations gets no `Animation`, and
            // several clips share one.
            root_->getOrAdd<Animation>()->addClip(gltf::readClip(model_, animation, paths_), animation.name);
        }
        // The collider is on by default; the scene's extras turn it off with "collider" set to
        // false.
        if (!scene.extras.Has("collider") || scene.extras.Get("collider").Get<bool>()) addCollider();
        return root_;
    }

private:
    void addNode(int index, const Ref<Node>& parent, const std::string& prefix, int depth) {
        const tinygltf::Node& source = item(model_.nodes, index, "node");
        // An entry that is already filled means that the node was reached twice, through two
        // parents or through a cycle. This works because the entry is set before the children are
        // visited.
        if (nodes_[index] || depth > MAX_DEPTH) throw Error("the nodes do not form a tree");
        const std::string name = source.name.empty() ? fmt::format("node{}", index) : source.name;
        nodes_[index] = Node::create(name, parent);
        // Relative to the root, whose name is left out: a node "Body" at the top has the path
        // "Body", and its child "Arm" has "Body/Arm".
        paths_[index] = prefix + name;
        place(*nodes_[index], source);
        for (const int child : source.children) addNode(child, nodes_[index], paths_[index] + "/", depth + 1);
    }

    void addRenderer(Node& node, const tinygltf::Node& source) {
        const tinygltf::Mesh& description = item(model_.meshes, source.mesh, "mesh");
        // A reference into the map, so that filling it below also stores the mesh for other nodes
        // with the same index.
        Ref<Mesh>& mesh = meshes_[source.mesh];
        if (!mesh) mesh = gltf::readMesh(model_, description);
        Ref<Drawable> drawable;
        if (source.skin >= 0) {
            drawable = addSkin(node, mesh, item(model_.skins, source.skin, "skin"));
        } else {
            const Ref<MeshRenderer> rigid = node.add<MeshRenderer>();
            rigid->mesh = mesh;
            drawable = rigid;
        }
        // Slots count the primitives in file order, which matches the parts of the mesh as
        // `readMesh` makes them.
        int slot = 0;
        for (const tinygltf::Primitive& primitive : description.primitives) {
            // A primitive without a material has the index -1. That is a key like any other, so
            // such primitives share one default material.
            Ref<Material>& material = materials_[primitive.material];
            if (!material) material = readMaterial(primitive.material);
            drawable->setSharedMaterial(material, slot++);
        }
    }

    Ref<Drawable> addSkin(Node& node, const Ref<Mesh>& mesh, const tinygltf::Skin& skin) {
        std::vector<Handle<Node>> joints;
        for (const int joint : skin.joints) joints.emplace_back(item(nodes_, joint, "node"));
        const Ref<BindPose> pose = make<BindPose>();
        // A skin may leave out its inverse bind matrices, which glTF defines as an identity for
        // each joint.
        pose->inverseMatrices = skin.inverseBindMatrices < 0 ? std::vector<Mat4>(joints.size(), Mat4(1))
                                                             : gltf::readMatrices(model_, skin.inverseBindMatrices);
        // The bind matrices have to go through the same conversion as the node matrices in
        // `place`, or the two would not cancel out in the bind pose.
        for (Mat4& matrix : pose->inverseMatrices) matrix = gltf::toTransform(matrix);
        return node.add<SkinnedMeshRenderer>(mesh, std::move(joints), pose);
    }

    Ref<Material> readMaterial(int index) {
        if (index < 0) return Material::withShader(DEFAULT_SHADER);
        const tinygltf::Material& source = item(model_.materials, index, "material");
        std::string_view shader = source.doubleSided || source.alphaMode == "MASK" ? TWO_SIDED_SHADER : DEFAULT_SHADER;
        // A shader named in the material's extras wins over the choice above. The view points at
        // the string inside the model, which outlives this call.
        if (source.extras.Has("shader")) shader = source.extras.Get("shader").Get<std::string>();
        const Ref<Material> material = Material::withShader(shader);
        material->setName(source.name);
        material->setColor("_Color", toVector(source.pbrMetallicRoughness.baseColorFactor, Color(1)));
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
            // A glTF texture only points to an image. Going by the image's index lets two textures
            // with the same picture share one `Texture`.
            material->setMainTexture(readTexture(item(model_.textures, texture, "texture").source));
        }
        return material;
    }

    Ref<Texture> readTexture(int image) {
        Ref<Texture>& texture = textures_[image];
        if (!texture) {
            texture = Texture::decode(gltf::bufferView(model_, item(model_.images, image, "image").bufferView),
                                      fmt::format("{} image {}", root_->name(), image));
            // Repeating is what glTF prescribes when a texture names no sampler; samplers are not
            // looked at here.
            texture->setWrap(TextureWrap::Repeat);
        }
        return texture;
    }

    void addCollider() {
        Bounds bounds;
        // Only skinned meshes count, so a model made of rigid ones ends with empty bounds and gets
        // no collider. The root is detached and is given no transform here, which lets bounds in
        // world space serve as the collider's local ones.
        for (const Ref<SkinnedMeshRenderer>& skin : root_->getAllInChildren<SkinnedMeshRenderer>()) {
            const Bounds part = skin->restBounds().transformed(skin->node()->worldMatrix());
            bounds.include(part.min);
            bounds.include(part.max);
        }
        if (bounds.empty()) return;
        const Ref<BoxCollider> collider = root_->add<BoxCollider>();
        collider->center = bounds.center();
        collider->size = bounds.size();
    }

    const tinygltf::Model& model_;
    Ref<Node> root_;
    /// By their indices in the file.
    std::vector<Ref<Node>> nodes_;
    std::vector<std::string> paths_;
    std::map<int, Ref<Mesh>> meshes_;
    std::map<int, Ref<Material>> materials_;
    std::map<int, Ref<Texture>> textures_;
};

}  // namespace

struct ParsedModel {
    tinygltf::Model model;
};

Ref<Node> readModel(std::string_view bytes, const std::string& name) {
    try {
        // The parsed model is a temporary that lives until the end of this full expression.
        // `build` has to be called within it, because the builder keeps a reference.
        return ModelBuilder(parse(bytes), name).build();
    } catch (const std::exception& problem) {
        throw Error("{}: not a readable model ({})", name, problem.what());
    }
}

// The error from here does not carry the model's name, which this stage is not given.
std::shared_ptr<ParsedModel> parseModel(std::string_view bytes) {
    return std::make_shared<ParsedModel>(ParsedModel{parse(bytes)});
}

Ref<Node> readModel(const ParsedModel& parsed, const std::string& name) {
    try {
        return ModelBuilder(parsed.model, name).build();
    } catch (const std::exception& problem) {
        throw Error("{}: not a readable model ({})", name, problem.what());
    }
}

}  // namespace jade
