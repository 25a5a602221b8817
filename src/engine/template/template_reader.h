#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/data/xml.h"

namespace jade {

class Bundle;
class Drawable;
class Material;
class Node;
class Texture;
struct Shader;

/// A `<material>` element, before its textures are loaded.
struct MaterialDescription {
    struct TextureUse {
        std::string property;
        /// The asset's name; empty for none.
        std::string texture;
        Vec2 offset;
        Vec2 scale{1};
    };

    std::string name;
    const Shader* shader = nullptr;
    /// 0 leaves it to the shader.
    int queue = 0;
    /// The main texture comes first, and is always there.
    std::vector<TextureUse> textures;
    std::vector<std::pair<std::string, Color>> colors;
    std::vector<std::pair<std::string, float>> floats;

    static MaterialDescription read(const XmlNode& element);
    /// Makes a blank material into this one, with the textures that `findTexture` gives for their names. Those that it
    /// tiles or scrolls are made to repeat.
    void applyTo(Material& material, const std::function<Ref<Texture>(const std::string&)>& findTexture) const;
};

/// Reads an object template (docs/content.md) into a detached tree. What is wrong with it throws an `Error` with file
/// and line.
class TemplateReader {
public:
    /// Adds to `node` what an element describes.
    using ElementReader = void (*)(TemplateReader& reader, const XmlNode& element, Node& node);
    enum class When { InOrder, AfterTree };

    /// A material that an element has asked for by name.
    struct MaterialUse {
        Ref<Drawable> drawable;
        int slot;
        std::string name;
        XmlNode element;
    };

    /// Lets templates hold another kind of element. Gives true, for use at namespace scope.
    static bool registerElement(std::string tag, ElementReader read, When when = When::InOrder);

    /// `entry` is the file's name. Textures and models come from `bundle`, which may be null when there are none.
    static Ref<Node> read(std::string_view text, const std::string& entry, Bundle* bundle = nullptr);

    /// The `Texture`, or the model's `Node`, of that name in the template's bundle.
    template <class T>
    Ref<T> asset(const XmlNode& element, const std::string& name) const;

    void defineMaterial(const XmlNode& element);
    /// For elements read after the tree, when all materials are defined.
    Ref<Material> material(const XmlNode& element, const std::string& name) const;
    /// Gives the slot the material that the attribute names, if the element has it, once the template is read.
    void useMaterial(const XmlNode& element, std::string_view attribute, const Ref<Drawable>& drawable, int slot = 0);
    /// For an element read after the tree that supplies the material of this name itself.
    std::vector<MaterialUse> takeUses(const std::string& name);

private:
    struct Postponed {
        ElementReader read;
        XmlNode element;
        Ref<Node> node;
    };

    explicit TemplateReader(Bundle* bundle) : bundle_(bundle) {}

    void readNode(const XmlNode& element, const Ref<Node>& node);

    Bundle* bundle_;
    std::map<std::string, Ref<Material>> materials_;
    std::vector<MaterialUse> uses_;
    std::vector<Postponed> postponed_;
};

}  // namespace jade
