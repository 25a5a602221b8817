#pragma once

#include <string>

#include "engine/base/object.h"

namespace jade {

class Material;
class Node;
class Texture;
struct Shader;

/// One tile of a map picture: a flat, pooled quad that is one unit of its parent wide and deep.
class MapThunk final : public Object {
public:
    /// What every quad is a clone of. Set by start-up.
    static Ref<Node> tileTemplate;

    static Ref<MapThunk> Request();
    static void Release(const Ref<MapThunk>& quad);

    /// How many tiles cover that many map pixels.
    static int countFor(int pixels);
    /// The texture of a tile in its column's bundle: "3_7".
    static std::string cellName(int column, int row);

    MapThunk();

    /// Both are null once it is disposed.
    const Ref<Node>& transform() const { return node_; }
    const Ref<Material>& material() const { return material_; }

    /// Lays it on a cell of the picture that hangs from `parent`. Columns run towards -x, and rows towards +z.
    void place(const Ref<Node>& parent, std::string name, int column, int row);
    void SetTexture(Ref<Texture> texture);
    void SetShader(const Shader* shader);
    void SetActive(bool active);

    /// For its pool.
    void Reset();
    void Dispose();

private:
    Ref<Node> node_;
    Ref<Material> material_;
};

}  // namespace jade
