/*
 * Reads XML templates into detached node trees and tells `Bundle` how to decode pictures, models
 * and templates. `TemplateReader::read` works in three steps over state that its reader collects:
 * it builds the tree and runs the in-order element readers, then runs the postponed ones, and
 * finally gives drawables the materials they asked for by name. Materials can therefore be defined
 * after the elements that use them. Pictures and models can be prepared ahead; the decoders take
 * the prepared result when there is one and otherwise do the whole work themselves.
 */
#include "engine/template/template_reader.h"

#include "engine/base/log.h"
#include "engine/data/bundle.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/template/attributes.h"
#include "engine/template/model_reader.h"

namespace jade {
namespace {

struct ElementKind {
    TemplateReader::ElementReader read;
    TemplateReader::When when;
};

// A static inside a function is built at its first use. `registerElement` may be called while
// other files initialise their globals, in an order that C++ does not fix, and a global map might
// not exist yet at that point.
std::map<std::string, ElementKind, std::less<>>& elementKinds() {
    static std::map<std::string, ElementKind, std::less<>> kinds;
    return kinds;
}

MaterialDescription::TextureUse readTextureUse(const XmlNode& element, std::string property, std::string texture) {
    return {std::move(property), std::move(texture), element.vec2("offset"), element.vec2("tiling", Vec2(1))};
}

/// Decoded ahead, with the pass over its pixels that finds whether it is opaque, which takes a large sky a few ms.
struct PreparedPicture {
    Image image;
    bool isOpaque;
};

std::shared_ptr<void> preparePicture(ByteView bytes, std::string_view entry) {
    Image image = Image::decode(asText(bytes), entry);
    // Has to come before the next line, which moves the image away.
    const bool isOpaque = image.isOpaque();
    // The type is lost in `shared_ptr<void>`, so `decodeTexture` has to ask for exactly
    // `PreparedPicture`.
    return std::make_shared<PreparedPicture>(PreparedPicture{std::move(image), isOpaque});
}

Ref<Object> decodeTexture(Bundle& bundle, const std::string& entry) {
    std::string name(Bundle::assetNameOf(entry));
    if (const auto picture = bundle.takePrepared<PreparedPicture>(entry)) {
        return Texture::fromImage(std::move(picture->image), name, picture->isOpaque);
    }
    return Texture::decode(bundle.text(entry), std::move(name));
}

/// Parsed ahead, since a few models arriving together would take a frame of their own to parse.
std::shared_ptr<void> prepareModel(ByteView bytes, std::string_view) {
    // Returned without its type, which `decodeModel` has to name again as `ParsedModel`.
    return parseModel(asText(bytes));
}

Ref<Object> decodeModel(Bundle& bundle, const std::string& entry) {
    const std::string name(Bundle::assetNameOf(entry));
    if (const auto parsed = bundle.takePrepared<ParsedModel>(entry)) return readModel(*parsed, name);
    return readModel(bundle.text(entry), name);
}

Ref<Object> decodeTemplate(Bundle& bundle, const std::string& entry) {
    // Passes the bundle on, so that the template's own textures and models are loaded from the
    // bundle that holds it.
    return TemplateReader::read(bundle.text(entry), entry, &bundle);
}

// Runs when the program initialises its globals. The chain of `&&` stops at the first false, so
// each registration has to give true for the next one to happen.
const bool registered =
    Bundle::registerDecoder<Texture>(".png", &decodeTexture) && Bundle::registerPreparer(".png", &preparePicture) &&
    Bundle::registerDecoder<Node>(".glb", &decodeModel) && Bundle::registerPreparer(".glb", &prepareModel) &&
    Bundle::registerDecoder<Node>(".prefab", &decodeTemplate);

}  // namespace

MaterialDescription MaterialDescription::read(const XmlNode& element) {
    allowAttributes(element, {"name", "shader", "texture", "tiling", "offset", "queue"});
    MaterialDescription material{element.required("name"), Shader::find(element.required("shader")),
                                 element.integer("queue")};
    // Checked only after the description is filled, so a missing name or shader attribute is
    // reported before an unknown shader.
    if (!material.shader) element.fail(fmt::format("there is no shader \"{}\"", element.string("shader")));
    // Added even when the element has no texture attribute. The name is then empty, and `applyTo`
    // passes over it.
    material.textures = {readTextureUse(element, std::string(Material::MAIN_TEXTURE), element.string("texture"))};
    for (const XmlNode& child : element.children()) {
        if (child.name() == "float") {
            material.floats.emplace_back(child.required("name"), child.number("value"));
        } else if (child.name() == "color") {
            material.colors.emplace_back(child.required("name"), child.color("value"));
        } else if (child.name() == "texture") {
            material.textures.push_back(readTextureUse(child, child.required("name"), child.required("value")));
        } else {
            child.fail(fmt::format("a material holds no <{}>", child.name()));
        }
    }
    return material;
}

void MaterialDescription::applyTo(Material& material,
                                  const std::function<Ref<Texture>(const std::string&)>& findTexture) const {
    material.setShader(shader);
    material.setName(name);
    if (queue != 0) material.setRenderQueue(queue);
    for (const auto& [property, color] : colors) material.setColor(property, color);
    for (const auto& [property, value] : floats) material.setFloat(property, value);

    // Has to come after the floats are set, since "_uvSpeed" may be one of them.
    const bool scrolls = material.getFloat("_uvSpeed") != 0 || shader->name == "Tavel/Flow/FlowLight";
    for (const TextureUse& use : textures) {
        const Ref<Texture> texture = use.texture.empty() ? nullptr : findTexture(use.texture);
        // A texture without a name, or one that `findTexture` does not find, leaves the material's
        // property untouched, along with its offset and scale.
        if (!texture) continue;
        material.setTexture(use.property, texture);
        material.setTextureOffset(use.property, use.offset);
        material.setTextureScale(use.property, use.scale);
        // Coordinates that leave the range from 0 to 1 need a repeating texture: with a tiling of
        // 2 they run up to 2. The wrap belongs to the texture and not to the material, so other
        // materials with the same texture object are affected too, and nothing here sets it back.
        if (scrolls || use.property == "_FlowTex" || use.scale != Vec2(1) || use.offset != Vec2(0)) {
            texture->setWrap(TextureWrap::Repeat);
        }
    }
}

bool TemplateReader::registerElement(std::string tag, ElementReader read, When when) {
    // Registering a tag again replaces the earlier reader.
    elementKinds()[std::move(tag)] = {read, when};
    return true;
}

Ref<Node> TemplateReader::read(std::string_view text, const std::string& entry, Bundle* bundle) {
    const XmlDocument document = XmlDocument::parse(text, entry);
    if (document.root().name() != "template") document.root().fail("the outermost element has to be <template>");
    TemplateReader reader(bundle);
    // The file's name is a default that a name attribute on <template> overrides in `readNode`.
    const Ref<Node> root = Node::createDetached(std::string(Bundle::assetNameOf(entry)));
    reader.readNode(document.root(), root);
    // These readers find the complete tree and the materials that in-order elements have defined.
    // They may still call `useMaterial` or `takeUses`, which is why the uses are settled
    // afterwards. `postponed_` does not grow during the loop, since only `readNode` adds to it.
    for (const Postponed& late : reader.postponed_) late.read(reader, late.element, *late.node);
    for (const MaterialUse& use : reader.uses_) {
        // An unknown name fails with the element that asked for it, so the message points to the
        // right place in the file.
        use.drawable->setSharedMaterial(reader.material(use.element, use.name), use.slot);
    }
    return root;
}

void TemplateReader::readNode(const XmlNode& element, const Ref<Node>& node) {
    allowAttributes(element, {"name", "position", "rotation", "scale", "layer", "active"});
    // Without the attribute the node keeps the name it was created with: the file's for the root,
    // "node" for the others.
    node->setName(element.string("name", node->name()));
    node->setLocalTransform(element.vec3("position"), fromEuler(element.vec3("rotation")),
                            element.vec3("scale", Vec3(1)));
    if (element.has("layer")) node->setLayer(toLayer(element, element.number("layer")));
    node->setActive(element.flag("active", true));

    for (const XmlNode& child : element.children()) {
        if (child.name() == "node") {
            // Goes down before the next sibling is read. An in-order element therefore sees the
            // nodes written before it, but not those that follow.
            readNode(child, Node::create("node", node));
            continue;
        }
        const auto kind = elementKinds().find(child.name());
        if (kind == elementKinds().end()) child.fail(fmt::format("a template holds no <{}>", child.name()));
        if (kind->second.when == When::AfterTree) {
            // Keeps the element and its node until `read` has built the whole tree.
            postponed_.push_back({kind->second.read, child, node});
        } else {
            kind->second.read(*this, child, *node);
        }
    }
}

// The body is in this file, so other files can use just the types instantiated below. Another type
// would need its own line there and its own extension here, because whatever is not a `Texture`
// gets ".glb".
template <class T>
Ref<T> TemplateReader::asset(const XmlNode& element, const std::string& name) const {
    // With its extension, because a template may be named like its model.
    const std::string entry = name + (std::is_same_v<T, Texture> ? ".png" : ".glb");
    // A reader without a bundle fails in the same way as a bundle that lacks the entry.
    const Ref<T> found = bundle_ ? bundle_->load<T>(entry) : nullptr;
    if (!found) element.fail(fmt::format("the bundle holds no {}", entry));
    return found;
}

template Ref<Texture> TemplateReader::asset<Texture>(const XmlNode&, const std::string&) const;
template Ref<Node> TemplateReader::asset<Node>(const XmlNode&, const std::string&) const;

void TemplateReader::defineMaterial(const XmlNode& element) {
    const MaterialDescription description = MaterialDescription::read(element);
    const Ref<Material> built = make<Material>();
    // Textures are loaded at once, while the element is read. A missing one is reported at the
    // <material>, even if a child element named it.
    description.applyTo(*built, [&](const std::string& texture) { return asset<Texture>(element, texture); });
    // A second material of the same name replaces the first. As uses are settled at the end,
    // elements written between the two get the second as well.
    materials_[description.name] = built;
}

// An in-order element that calls this finds only the materials defined before it; `useMaterial`
// has no such limit.
Ref<Material> TemplateReader::material(const XmlNode& element, const std::string& name) const {
    const auto found = materials_.find(name);
    if (found == materials_.end()) element.fail(fmt::format("there is no material \"{}\"", name));
    return found->second;
}

void TemplateReader::useMaterial(const XmlNode& element, std::string_view attribute, const Ref<Drawable>& drawable,
                                 int slot) {
    // Only notes the wish. The name is looked up at the end of `read`, and without the attribute
    // the slot stays as it is.
    if (element.has(attribute)) uses_.push_back({drawable, slot, element.string(attribute), element});
}

// Removes the uses it returns, so that `read` does not look for a material of this name at the end
// and fail. The caller has to set the material on those drawables itself. Uses noted after this
// call are not covered.
std::vector<TemplateReader::MaterialUse> TemplateReader::takeUses(const std::string& name) {
    // Moves the matching uses to the back and keeps the order within both groups. With uses of a,
    // b, a, c and the name a, the list becomes b, c, a, a, and `first` points to the first a.
    const auto first =
        std::stable_partition(uses_.begin(), uses_.end(), [&](const MaterialUse& use) { return use.name != name; });
    std::vector<MaterialUse> taken(first, uses_.end());
    uses_.erase(first, uses_.end());
    return taken;
}

}  // namespace jade
